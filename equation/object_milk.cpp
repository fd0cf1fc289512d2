// Kind 9 of subtraction: a glass of milk with a straw, drunk to the bottom.
#include "equation/objects.h"
#include "toolkit/arc.h"
#include "toolkit/sound.h"

namespace {

void glass_walls(int16_t x, int16_t y) {
    arc(x + 5, y + 8, 15, LIGHTCYAN, 5.6, 0.6, 1.4);
    arc(x - 5, y + 8, 15, LIGHTCYAN, 2.5, 4, 1.4);
    // The walls narrow to the foot.
    object_strokes(x + 13, y + 17, LIGHTCYAN, "M-3,+21");
    object_strokes(x - 12, y + 19, LIGHTCYAN, "M+2,+19");
}

// The straw inside the glass: three lines from under the rim to the milk,
// thick on the wide screen.
void straw_in_glass(int16_t x, int16_t y, int16_t k, int16_t colour) {
    if (scale_x == 2) set_line_width(3);
    for (int16_t i = 0; i < 3; ++i) {
        if (k == 0)
            box(x + 4 + i, y + 12, x + 7 + i, y + 6, colour, 13, 0);
        else
            box(x + 7 + i, y + 6, x + 4 + i - k / 2, y + k + 12, colour, 13, 0);
    }
    if (scale_x == 2) set_line_width(1);
}

// The surface is drawn smaller as the glass narrows.
int16_t surface_radius(int16_t step) {
    constexpr int16_t radii[3] = {15, 13, 11};
    return step < 3 ? radii[step] : 9;
}

}  // namespace

void draw_milk(int16_t x, int16_t y, int16_t colour) {
    glass_walls(x, y);
    arc(x, y + 38, 10, LIGHTCYAN, 3, 0, 0.4);
    arc(x, y, 15, LIGHTCYAN, 0, 0, 0.3);
    arc(x, y + 12, 15, LIGHTCYAN, 0, 0, 0.3);
    object_fill(x, y + 12, WHITE, LIGHTCYAN);
    object_fill(x, y + 20, WHITE, LIGHTCYAN);
    if (scale_x == 2) set_line_width(3);
    object_strokes(x + 4, y + 12, colour,
                   "m+3,-6bm+2,-4m+8,-16bl12bd26m+3,-6bm+2,-4m+8,-16bl12bd26"
                   "m+3,-6bm+2,-4m+8,-16bl12bd26BR12BU26C0U0h1l2");
    if (scale_x == 2) set_line_width(1);
    arc(x, y, 15, LIGHTCYAN, 3.2, 0, 0.3);
}

void drink_milk(int16_t x, int16_t y, int16_t colour) {
    object_strokes(x - 14, y + 11, BLACK, "L1R30BU1L30BU1R30BU1L30");
    glass_walls(x, y);
    tone(55, 1);
    for (int16_t k = 2; k <= 24; k += 2) {
        const int16_t step = k / 2 - 1;
        // Empty the glass above the new level, straw and all.
        straw_in_glass(x, y, k - 2, BLACK);
        if (k == 2)
            object_strokes(x - 14, y + 13, BLACK, "BL1R30BU1L30BU1R30");
        else if (k <= 6)
            object_strokes(x - 14, y + k + 10, BLACK, "BL1R30BU1L30BU1R30");
        else if (k <= 10)
            object_strokes(x - 12, y + k + 10, BLACK, "BL3R30BU1L30BU1R30");
        else if (k == 12)
            object_strokes(x - 8, y + 21, BLACK, "BM-7,-1R30BD1L30BD1R30");
        else if (k == 14)
            object_strokes(x - 9, y + 21, BLACK, "BM-6,+1R30BD1L30BD1R30");
        else
            object_strokes(x - 15, y + k + 7, BLACK, "R30BD1L30BD1R30");
        // The surface drops.
        arc(x, y + k + 10, surface_radius(step > 0 ? step - 1 : 0), WHITE, 3.3, 5.9, 0.3);
        arc(x, y + k + 12, surface_radius(step), LIGHTCYAN, 3.3, 5.9, 0.3);
        straw_in_glass(x, y, k, colour);
        glass_walls(x, y);
        tone(static_cast<uint16_t>(k * 55), 1);
    }
    play_macro("l32n30l48n32n40");
}
