// Kind 9 of addition: a flower pot with a seedling that grows into a flower.
#include <cstdlib>

#include "equation/objects.h"
#include "toolkit/sound.h"

namespace {

constexpr int16_t sway[10] = {0, 1, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr int16_t rise[10] = {3, 5, 8, 11, 15, 17, 19, 21, 22, 23};

}  // namespace

void draw_flower_pot(int16_t x, int16_t y) {
    box(x - 14, y + 12, x + 6, y + 16, BROWN, 1, 0);
    object_strokes(x - 12, y + 18, BROWN, "M+3,+14R10M+3,-14U1L16D1");
    object_fill(x - 4, y + 20, BROWN, BROWN);
    // The seedling's stem is drawn thick on the wide screen, so that its
    // copies join up as the flower grows.
    if (scale_x == 2) set_line_width(3);
    object_strokes(x - 4, y + 10, LIGHTGREEN, "D1U5");
    if (scale_x == 2) set_line_width(1);
    draw_macro("NH2NE2NL1NR1");
}

void grow_flower(int16_t x, int16_t y, int16_t colour) {
    const int16_t blossom = colour > MAGENTA ? YELLOW : LIGHTRED;
    // The growing tip: the seedling, later the stem's top with its bud.
    void* tip = area_alloc(x - 10, y, x + 2, y + 18);
    area_save(x - 10, y, x + 2, y + 10, tip);
    for (int16_t k = 1; k <= 10; ++k) {
        const int16_t dx = sway[k - 1], dy = rise[k - 1];
        area_restore(x + dx - 10, y - dy, tip, PUT_COPY);
        tone(static_cast<uint16_t>((dx + 40) * 55), 2);
        switch (k) {
            case 4:
                object_strokes(x - 2, y + 3, LIGHTGREEN, "E1R2F1NL3G1L2H1");
                break;
            case 5:
                object_strokes(x - 2, y - 1, LIGHTGREEN, "H1L2G1NR3F1R2E1");
                break;
            case 6:
                object_strokes(x, y - 11, blossom, "U1NL1NR1U1");
                area_save(x + dx - 10, y - dy - 2, x + dx + 2, y - dy + 8, tip);
                break;
            case 7:
                object_strokes(x + 2, y + 2, LIGHTGREEN, "R2F1NL4G1L3");
                break;
            case 8:
                object_strokes(x - 5, y - 4, LIGHTGREEN, "R3BL3H1L2G1NR3F1R2");
                break;
            case 9:
                object_strokes(x + 2, y + 3, LIGHTGREEN, "R3E1");
                object_strokes(x - 6, y - 2, LIGHTGREEN, "L2H1");
                break;
            default:
                break;
        }
    }
    play_macro("mfl64bcbc");
    // The blossom opens.
    object_strokes(x + 3, y - 12, blossom, "R4E2U5H2G2H2G2D5F2BM+2,-7D6");
    object_fill(x + 3, y - 14, blossom, blossom);
    object_fill(x + 6, y - 14, blossom, blossom);
    object_strokes(x + 10, y - 14, blossom, "E1U4H1");
    object_strokes(x + 5, y - 13, BLACK, "U5");
    play_macro("mbl64ed.");
    area_free(tip);
}
