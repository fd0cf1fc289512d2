// Kind 1 of subtraction: a snowflake that drifts down and melts into the
// ground. Every other flake stands higher (middle_y).
#include <cstdlib>

#include "equation/equation_game.h"
#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/arc.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace {

constexpr int16_t ground_y = 117;

void tinkle(int16_t spread) {
    tone(static_cast<uint16_t>((80 - random_between(0, spread)) * 55), 1);
    platform::delay_ms(80);
}

}  // namespace

void draw_snowflake(int16_t x, int16_t y) {
    const int16_t yo = y - middle_y;
    object_strokes(x, yo, WHITE, "NU20ND20NM+18,-11NM+18,+11NM-18,-11NM-18,+11");
    object_strokes(x - 3, yo + 5, WHITE,
                   "M+2,+14R2M+2,-14M+14,+6E1M-12,-10M+12,-10H1M-14,+6M-2,-14");
    draw_macro("L2M-2,+14M-14,-6G1M+12,+10M-12,+10F1M+14,-6");
    const int16_t dots[6][2] = {{0, -15}, {0, 15}, {12, 7}, {-12, 7}, {12, -7}, {-12, -7}};
    for (const auto& d : dots) arc(x + d[0], yo + d[1], 3, WHITE, 0, 0, 1);
}

void drop_snowflake(int16_t x, int16_t y) {
    const int16_t yo = y - middle_y;
    void* flake = area_alloc(x - 20, y - 30, x + 20, y + 30);
    area_save(x - 20, yo - 25, x + 20, yo + 20, flake);
    int16_t top = yo - 25, h = 35;
    while (top <= ground_y) {
        // Near the ground the bottom edge stays put: the flake sinks in.
        if (top >= 77) {
            area_save(x - 20, top - 5, x + 20, top + h, flake);
            h -= 5;
        }
        tinkle(30);
        tinkle(20);
        area_restore(x - 20, top, flake, PUT_COPY);
        top += 5;
    }
    area_free(flake);
}
