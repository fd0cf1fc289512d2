// Kind 4 of subtraction: a firework rocket on its stick; the fuse burns down
// and the rocket climbs away.
#include <cstdlib>

#include "equation/objects.h"
#include "toolkit/arc.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace {

// The points of the fuse from its end up to the rocket.
constexpr int16_t fuse[7][2] = {{14, 7}, {12, 9}, {10, 11}, {8, 13}, {7, 15}, {7, 17}, {7, 18}};

void spark_tone(int16_t f) {
    tone(static_cast<uint16_t>(f * 55), 1);
    play_macro("p48");
}

// The exhaust: four puffs below the rocket, d above its starting place.
void exhaust(int16_t x, int16_t y, int16_t d, int16_t r1, int16_t r2, int16_t colour) {
    arc(x + 10 - r1, y - 11 - d, 2, colour, 0, 0, 1);
    arc(x + 10 - r2, y - 9 - d, 2, colour, 0, 0, 1);
    arc(x + 11, y - 1 - d, 3, colour, 0, 0, 1);
    arc(x + 16, y - 5 - d, 2, colour, 0, 0, 1);
}

}  // namespace

void draw_rocket(int16_t x, int16_t y, int16_t colour) {
    box(x, y - 20, x + 1, y - 1, YELLOW, 1, 0);
    box(x - 1, y - 40, x + 15, y - 20, colour, 1, 0);
    object_strokes(x + 15, y - 42, colour, "r5h13g13r21");
    object_fill(x, y - 44, colour, colour);
    object_strokes(x + 7, y - 19, LIGHTCYAN, "D4M+1,+2M+2,+2F2F2");
}

void launch_rocket(int16_t x, int16_t y) {
    // The fuse burns up to the rocket, sparking.
    for (const auto& p : fuse) {
        const int16_t sx = x + p[0], sy = y - p[1];
        const int16_t f1 = 80 - random_between(0, 30);
        const int16_t f2 = 80 - random_between(0, 20);
        object_strokes(sx, sy, WHITE, "ng1br2ne1bd2nf1");
        spark_tone(f1);
        spark_tone(f2);
        object_clear(sx - 1, sy, sx + 6, sy + 6);
        object_strokes(sx, sy, YELLOW, "nd1br2nr1bd2nd1");
        spark_tone(f2);
        spark_tone(f1);
        object_clear(sx - 1, sy, sx + 6, sy + 6);
    }
    // Ignition.
    void* column = area_alloc(x - 7, 10, x + 21, y);
    for (int16_t k = 1; k <= 8; ++k) tone(static_cast<uint16_t>(680 + 2 * k), 1);
    play_macro("mbl48n45");
    // Lift-off.
    area_save(x - 7, y - 55, x + 21, y - 1, column);
    area_restore(x - 7, y - 65, column, PUT_COPY);
    object_clear(x - 7, y - 11, x + 21, y - 1);
    area_save(x - 7, y - 65, x + 21, y - 1, column);
    // The climb: everything in the column moves up 10 at a time.
    int16_t f = 60;
    for (int16_t d = 10; d <= 100; d += 10) {
        area_save(x - 7, 10, x + 21, y - 1, column);
        const int16_t r1 = random_between(1, 6), r2 = random_between(1, 6);
        exhaust(x, y, d, r1, r2, WHITE);
        tone(static_cast<uint16_t>(f * 55), 1);
        ++f;
        area_restore(x - 7, 0, column, PUT_COPY);
        exhaust(x, y, d, r1, r2, BLACK);
    }
    object_clear(x - 7, 0, x + 21, y - 1);
    area_free(column);
}
