// PATTERNS' own pictures of the garden and the field: the ear of wheat, the
// bunch of grapes, the spade and the rose.
#include "patterns/pattern_pictures.h"
#include "patterns/picture_steps.h"
#include "toolkit/arc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/macros.h"

namespace {

using pattern_steps::at;
using pattern_steps::fill;
using pattern_steps::strokes;

// A grain of the ear, from the point where it sits on the stalk, with its husk line.
void grain(int x, int y, bool leans_right) {
    strokes(x, y, LIGHTGREEN, leans_right ? "e4r2f1d2g2l3h2d1" : "h4l2g1d2f2r3e2d1");
    strokes(leans_right ? x + 2 : x - 2, y - 1, YELLOW, leans_right ? "e2" : "h2");
}

// One cluster: grapes down from (x, y), each a ring with a shading line.
void grape_cluster(int x, int y, int grapes, int dx_odd, int dx_even, int16_t ring) {
    for (int i = 0; i < grapes; ++i) {
        strokes(x, y, ring, "r1f1d2g1l1h1u2e1");
        strokes(x + 2, y + 2, BLACK, "g1");
        x += i % 2 ? dx_even : dx_odd;
        y += 5;
    }
}

}  // namespace

void draw_wheat(int16_t x, int16_t y) {
    strokes(x + 20, y + 55, LIGHTGREEN, "m+5,-44");       // the stalk
    strokes(x + 25, y + 11, LIGHTGREEN, "e2u3h2g2d3f2");  // the grain at the top
    fill(x + 25, y + 7, YELLOW, LIGHTGREEN);
    // The columns follow the stalk as it leans left going down.
    for (int k = 0; k < 4; ++k) {
        grain(x + 27 - k, y + 11 + 6 * k, true);
        grain(x + 23 - k / 2, y + 16 + 6 * k, false);
    }
    strokes(x + 24, y + 13, LIGHTGREEN, "l2h2u3e1");  // the awn, curled
    set_colour(YELLOW);
    draw_macro("r1");
    strokes(x + 15, y + 55, LIGHTGREEN, "h5u4e1f4d6br6e5u4h1g4d6");  // the leaves
    fill(x + 12, y + 49, LIGHTGREEN, LIGHTGREEN);
    fill(x + 24, y + 49, LIGHTGREEN, LIGHTGREEN);
}

void draw_grapes(int16_t x, int16_t y, int16_t c) {
    const int16_t grape = c >= 5 ? LIGHTRED : LIGHTMAGENTA;
    // On a CGA the darker twin shows the same colour, so the rings are black.
    const int16_t ring = graph_driver == 1 ? BLACK : (c >= 5 ? RED : MAGENTA);
    strokes(x + 22, y + 20, grape, "r10f4d3g4d3g4d3g4d4g2l2h2u4h4u3h4u3h4u3e4r12");  // the bunch
    fill(x + 22, y + 30, grape, grape);
    grape_cluster(x + 8, y + 28, 3, 2, 3, ring);
    grape_cluster(x + 13, y + 28, 4, 2, 3, ring);
    grape_cluster(x + 30, y + 26, 3, -2, -3, ring);
    grape_cluster(x + 26, y + 26, 4, -2, -2, ring);
    grape_cluster(x + 20, y + 22, 4, 0, 0, ring);
    grape_cluster(x + 18, y + 29, 4, 1, 1, ring);
    strokes(x + 18, y + 16, LIGHTGREEN, "nd4u3e2u3");  // stem and vine
    set_colour(YELLOW);
    draw_macro("e2r1f1d1g1");                                                // the tendril
    strokes(x + 8, y + 12, LIGHTGREEN, "e3r4f3g3l4h3 br14bu1e3r4f3g3l4h3");  // the leaves
    fill(x + 13, y + 12, LIGHTGREEN, LIGHTGREEN);
    fill(x + 27, y + 11, LIGHTGREEN, LIGHTGREEN);
}

void draw_spade(int16_t x, int16_t y) {
    const int16_t blade = graph_driver == 1 ? LIGHTGREEN : LIGHTGRAY;
    arc(at(x + 22), at(y + 42), 12, LIGHTGRAY, 3.1416, 6.2831, 1.0);  // the blade
    strokes(x + 10, y + 42, LIGHTGRAY, "u12r24d12");
    fill(x + 22, y + 45, blade, LIGHTGRAY);
    strokes(x + 22, y + 33, BLACK, "d16");  // its crease
    // The shaft, closed above the blade, and the D-grip with its hole.
    strokes(x + 20, y + 29, YELLOW, "u16r4d16l4");
    fill(x + 22, y + 20, YELLOW, YELLOW);
    strokes(x + 19, y + 4, YELLOW, "r6f3d3g3l6h3u3e3");
    strokes(x + 19, y + 7, YELLOW, "r6d3l6u3");
    fill(x + 22, y + 5, YELLOW, YELLOW);
}

void draw_rose(int16_t x, int16_t y, int16_t c) {
    const int16_t head = c < 7 ? LIGHTRED : YELLOW;
    strokes(x + 12, y + 28, head, "u8e4f3e3f3e3f4d8g5l10h5");  // the petals
    fill(x + 22, y + 26, head, head);
    strokes(x + 22, y + 18, BLACK, "d4");  // petal lines
    strokes(x + 16, y + 21, BLACK, "f3r6e3");
    strokes(x + 15, y + 27, BLACK, "f3r8e3");
    strokes(x + 22, y + 35, LIGHTGREEN, "d20");  // stem and leaves
    strokes(x + 22, y + 44, LIGHTGREEN, "h2l5g2f2r5e2");
    strokes(x + 22, y + 49, LIGHTGREEN, "e2r5f2g2l5h2");
    fill(x + 17, y + 44, LIGHTGREEN, LIGHTGREEN);
    fill(x + 27, y + 49, LIGHTGREEN, LIGHTGREEN);
}
