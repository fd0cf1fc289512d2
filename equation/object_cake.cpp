// Kind 5 of subtraction: a slice of layer cake, eaten in eighteen bites.
#include "equation/objects.h"
#include "toolkit/arc.h"
#include "toolkit/sound.h"

namespace {

constexpr int16_t bites[18][2] = {{7, 15},  {9, 20},  {19, 13}, {30, 10}, {32, 17}, {22, 22},
                                  {7, 30},  {20, 27}, {30, 25}, {32, 32}, {7, 35},  {7, 38},
                                  {17, 36}, {27, 38}, {19, 47}, {26, 49}, {18, 40}, {22, 40}};

constexpr int16_t holes[5][2] = {{15, 27}, {25, 20}, {14, 39}, {13, 41}, {13, 42}};

}  // namespace

void draw_cake(int16_t x, int16_t y) {
    // The cut face, then the iced top and back.
    object_strokes(x + 5, y + 13, LIGHTRED, "D29R8F2R16U25M-26,-6M+24,-6M+8,+4D25D1G1L2D2G1D1G1G1");
    // The filling between the two layers.
    object_strokes(x + 5, y + 29, LIGHTRED, "M+26,+6BM-26,-5M+26,+6");
    object_fill(x + 10, y + 21, YELLOW, LIGHTRED);
    object_fill(x + 10, y + 38, YELLOW, LIGHTRED);
    object_fill(x + 35, y + 11, LIGHTRED, LIGHTRED);
    // Air holes in the sponge.
    for (const auto& h : holes) {
        pen_to(x + h[0], y + h[1], BLACK);
        if (scale_x == 2) device_pixel(static_cast<int16_t>(2 * (x + h[0]) + 1), y + h[1], BLACK);
    }
    object_strokes(x + 31, y + 15, WHITE, "nm+4,-6");
}

void eat_cake(int16_t x, int16_t y) {
    for (int16_t k = 0; k < 18; ++k) {
        const int16_t bx = bites[k][0], by = bites[k][1];
        arc(x + bx, y + by, 8, BLACK, 0, 0, 1);
        object_fill(x + bx + 3, y + by + 4, BLACK, BLACK);
        if (k == 1) object_strokes(x + 5, y + 13, BLACK, "nd32");
        if (k == 9) object_clear(x + 18, y + 21, x + 32, y + 32);
        if (k < 14) {
            play_macro("mbl64n22n20l40n30");
            tone(static_cast<uint16_t>((bx / 2) * 55), 1);
        }
    }
}
