// PATTERNS' own pictures of the garden and the field: the ear of wheat, the
// bunch of grapes, the spade and the rose.
#include <array>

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

// A grape: a small ring with its lower right shaded black, from the top
// left of the ring; the pen's colour is the ring's.
constexpr const char* grape = "r2f1d2g1l2h1u2e1bm+3,+2c0d1g1";
// A grape on a CGA, which has no darker twin of the fruit colour to ring it
// with: a round berry four points across and four down, from the left of its
// top row, in the pen's colour. Set where the ringed grapes sit, neighbouring
// berries touch at most corner to corner.
constexpr const char* cga_grape = "r1f1d1g1l1h1u1e1bd1r1d1l1";

// The 22 grapes of a bunch in six clusters: the top row, the two shoulders
// and three short columns down the middle. The grapes sit 5 apart in rows 4
// apart, each row set off by half a grape, so that they pack the bunch.
struct GrapeCluster {
    int x, y;                     // the cluster's starting point
    int count;                    // its grapes
    std::array<int, 10> offsets;  // dx, dy of each grape's top left from the starting point
};
constexpr std::array<GrapeCluster, 6> grape_clusters = {{
    {8, 28, 3, {2, 0, 0, -4, 2, -8}},                // the left shoulder
    {13, 28, 4, {2, 0, 0, 4, 2, 8, 0, -4}},          // left of the middle
    {30, 26, 3, {0, 2, -2, 6, -2, -2}},              // the right shoulder
    {26, 26, 4, {-1, 2, -3, 6, -1, 10, -3, -2}},     // right of the middle
    {20, 22, 3, {0, -2, -5, -2, 5, -2}},             // the top row
    {18, 29, 5, {2, -1, 0, 3, 2, 7, 0, 11, 0, -5}},  // the middle, down to the tip
}};

// Calls draw with the top left of each of the 22 grapes of the bunch at (x, y).
template <typename Draw>
void each_grape(int x, int y, Draw draw) {
    for (const GrapeCluster& cluster : grape_clusters)
        for (int i = 0; i < cluster.count; ++i)
            draw(x + cluster.x + cluster.offsets[2 * i],
                 y + cluster.y + cluster.offsets[2 * i + 1]);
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
    const int16_t fruit = c >= 5 ? LIGHTRED : LIGHTMAGENTA;
    if (graph_driver == 1) {
        // Round berries, each lit by a glint at its upper left (white, which
        // the CGA palette shows as yellow).
        each_grape(x, y, [&](int gx, int gy) {
            strokes(gx, gy, fruit, cga_grape);
            strokes(gx, gy + 1, WHITE, "r0");
        });
    } else {
        const int16_t ring = c >= 5 ? RED : MAGENTA;
        // The bunch's outline runs round the outer grapes, so every grape lies on the fill.
        strokes(x + 22, y + 20, fruit,
                "f1r1e1r2f1d2f1r1f1d2f2d2g2d2g1l1g1d2g1l2h1l1g2d2g1l2h1u2h1l1h1u2h2u2h1l1h1u2h2u2"
                "e2u2e1r2f1r1e1r2f1r1e1r2");
        fill(x + 22, y + 30, fruit, fruit);
        each_grape(x, y, [&](int gx, int gy) { strokes(gx, gy, ring, grape); });
    }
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
    // The shaft, from the blade up, and the D-grip with its hole.
    strokes(x + 20, y + 28, YELLOW, "d1u16r4d16l4");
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
