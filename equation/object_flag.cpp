// Kind 7 of subtraction: a flag on its pole; the cloth slides down and sinks
// into the ground. Every other flag stands lower (middle_y).
#include <cstdlib>

#include "equation/equation_game.h"
#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/arc.h"
#include "toolkit/sound.h"

namespace {

constexpr int16_t ground_y = 117;
constexpr const char* waving_edge = "R5F1R3F1R1F4R1F1R2F1R6F1R7";

}  // namespace

void draw_flag(int16_t x, int16_t y, int16_t colour) {
    const int16_t yf = y + middle_y;
    const int16_t cloth = colour == BROWN ? LIGHTRED : colour;
    const int16_t ring = graph_driver == 1 ? LIGHTRED : BROWN;
    // The cloth: its top edge and far side, then its near side and bottom edge.
    object_strokes(x + 6, yf + 8, cloth, waving_edge);
    draw_macro("D22");
    object_strokes(x + 6, yf + 8, cloth, "D22");
    draw_macro(waving_edge);
    // The ball on top of the pole.
    arc(x + 3, yf + 1, 3, ring, 0, 0, 1);
    object_fill(x + 3, yf + 1, YELLOW, ring);
    object_fill(x + 12, yf + 12, cloth, cloth);
    box(x + 3, yf + 5, x + 4, ground_y, BROWN, 1, 0);
    // A white disc on the cloth.
    object_strokes(x + 12, yf + 17, BLACK, "R4F2D4G2L4H2U4E2");
    object_fill(x + 14, yf + 19, WHITE, BLACK);
}

void lower_flag(int16_t x, int16_t y) {
    const int16_t yf = y + middle_y;
    // Room for the first save near the ground, two rows taller than the cloth.
    void* flag = area_alloc(x + 5, yf + 4, x + 45, yf + 45);
    area_save(x + 5, yf + 4, x + 45, yf + 43, flag);
    int16_t top = yf + 6, h = 39;
    while (top <= ground_y) {
        // Near the ground the bottom edge stays put: the cloth sinks in.
        if (top > 75) {
            area_save(x + 5, top - 2, x + 45, top + h, flag);
            h -= 2;
        }
        area_restore(x + 5, top, flag, PUT_COPY);
        tone(static_cast<uint16_t>(5 * top + 600), 1);
        platform::delay_ms(100);
        top += 2;
    }
    area_free(flag);
}
