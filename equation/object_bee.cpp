// Kind 2 of subtraction: a bee that flies off across the left edge, flapping.
#include <cstdlib>

#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/arc.h"
#include "toolkit/sound.h"

namespace {

constexpr const char* wings_up = "m+24,-10e3u2h4l3u1l4g2f3d2m-20,+11Bl4M+11,-16e3r2u1r2f1ng9f2g4";
constexpr const char* wings_down = "m+24,+5f3d2g4l3d1l4h2e3u2m-20,-6Bl4M+11,+8f3r2d1r2e1nh9e2h4";

// White wings and a grey eye; on a CGA both light green.
int16_t wing_colour() {
    return graph_driver == 1 ? LIGHTGREEN : WHITE;
}
int16_t eye_colour() {
    return graph_driver == 1 ? LIGHTGREEN : LIGHTGRAY;
}

void wings(int16_t x, int16_t y, int16_t d, int16_t colour, const char* strokes) {
    object_strokes(x + 22 - d, y - 6, colour, strokes);
}

}  // namespace

void draw_bee(int16_t x, int16_t y) {
    // Abdomen with its sting, thorax and head.
    arc(x + 36, y, 13, YELLOW, 0.3, 5, 0.5);
    object_strokes(x + 48, y - 2, YELLOW, "M+6,+4M-14,+4");
    object_fill(x + 40, y, YELLOW, YELLOW);
    arc(x + 17, y - 1, 8, LIGHTRED, 0, 0, 0.8);
    object_fill(x + 17, y - 1, LIGHTRED, LIGHTRED);
    arc(x + 6, y - 1, 7, YELLOW, 0, 0, 1.3);
    object_fill(x + 6, y - 1, YELLOW, YELLOW);
    // Three bands across the abdomen, the last at its tip.
    object_strokes(x + 27, y + 5, LIGHTRED, "M+1,-10R3M+2,+10L6");
    object_strokes(x + 36, y + 7, LIGHTRED, "M+1,-13R3M+1,+12G1L4");
    object_strokes(x + 46, y + 6, LIGHTRED, "M+1,-9R1M+6,+5M-8,+4");
    object_fill(x + 31, y + 2, LIGHTRED, LIGHTRED);
    object_fill(x + 40, y + 2, LIGHTRED, LIGHTRED);
    object_fill(x + 49, y + 2, LIGHTRED, LIGHTRED);
    // The eye, the antenna and the legs.
    arc(x + 5, y - 3, 3, BLACK, 0, 0, 1);
    object_fill(x + 5, y - 3, eye_colour(), BLACK);
    object_strokes(x + 14, y + 4, YELLOW, "G2D3BM+6,-5G2D3BM+6,-5G1D3BM-15,-16H2U3H1");
    wings(x, y, 0, wing_colour(), wings_up);
}

void fly_bee(int16_t x, int16_t y) {
    wings(x, y, 0, BLACK, wings_up);
    void* bee = area_alloc(x, y - 28, x + 70, y + 14);
    area_save(x, y - 28, x + 70, y + 14, bee);
    for (int16_t d = 0; d <= x; d += 15) {
        area_restore(x - d, y - 28, bee, PUT_COPY);
        wings(x, y, d, wing_colour(), wings_down);
        play_macro("mbl64n4");
        platform::delay_ms(70);
        area_restore(x - d, y - 28, bee, PUT_COPY);
        wings(x, y, d, wing_colour(), wings_up);
        play_macro("mbl64n6");
        platform::delay_ms(70);
    }
    object_clear(0, y - 28, 65, y + 14);
    area_free(bee);
}
