// Kind 4 of addition: a coiled snake that rears up, flicks its tongue and
// shakes its rattle.
#include <cstdlib>

#include "equation/objects.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace {

constexpr const char* tongue_a = "R4NE2F2";
constexpr const char* tongue_b = "NG2E2NE2R2";

void click() {
    tone(static_cast<uint16_t>(random_between(10, 30) * 55), 1);
}

// Each shake moves the rattle one pixel left, or back again.
void shake(int16_t x, int16_t y, void* tail, int times) {
    for (int i = 0; i < times; ++i) {
        click();
        area_restore(x - 11, y - 41, tail, PUT_XOR);
        area_restore(x - 10, y - 41, tail, PUT_XOR);
    }
}

}  // namespace

void draw_coil(int16_t x, int16_t y, int16_t stripe, int16_t colour) {
    // Three coils, each narrower than the one below.
    object_strokes(x, y - 20, colour,
                   "R27E3U1H3L26G1D6BM+3,-8R21E3U1H3L18G3D4BM+1,-8R17E3U1H3L14G3D4");
    for (int16_t k = 0; k < 3; ++k) object_fill(x + 10, y - 22 - 8 * k, colour, colour);
    // The zigzag markings along each coil.
    object_strokes(x, y - 26, stripe, "BR1F2E2F2E2BR1F2E2F2E2BR1F2E2F2E2");
    object_strokes(x + 3, y - 33, stripe, "BR2F2E2F2E2BR2F2E2F2E2");
    object_strokes(x + 4, y - 40, stripe, "BR1F2E2F2E2BR1F2E2F2E2");
}

void raise_snake(int16_t x, int16_t y, int16_t stripe, int16_t colour) {
    // The head rises from the top coil.
    object_strokes(x + 13, y - 42, colour, "U7H2U3E3R6F3R2F1D1G2L3G3D5");
    object_fill(x + 15, y - 48, colour, colour);
    object_strokes(x + 25, y - 52, stripe, "L4");
    box(x + 16, y - 56, x + 17, y - 55, BLACK, 1, 0);
    pen_to(x + 16, y - 56, LIGHTCYAN);
    // The rattle at the end of the tail.
    object_strokes(x - 2, y - 26, colour, "U12H2G2D9F3R2");
    object_fill(x - 4, y - 33, colour, colour);
    object_strokes(x - 5, y - 37, stripe, "R2");
    object_strokes(x - 5, y - 34, stripe, "R2");
    object_strokes(x - 5, y - 31, stripe, "R2");
    object_strokes(x + 27, y - 52, LIGHTRED, tongue_a);

    void* tail = area_alloc(x - 10, y - 41, x, y - 27);
    area_save(x - 10, y - 41, x, y - 27, tail);
    play_macro("mfl32ecdace.p16");
    for (int i = 0; i < 4; ++i) click();
    for (int round = 0; round < 2; ++round) {
        object_strokes(x + 27, y - 52, BLACK, tongue_a);
        object_strokes(x + 29, y - 55, LIGHTRED, tongue_b);
        shake(x, y, tail, 8);
        click();
        object_strokes(x + 29, y - 55, BLACK, tongue_b);
        object_strokes(x + 27, y - 52, LIGHTRED, tongue_a);
        shake(x, y, tail, 6);
        click();
    }
    area_free(tail);
}
