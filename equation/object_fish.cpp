// Kind 6 of subtraction: a fish that swims off across the right edge. The
// praise screen uses it too.
#include <cstdlib>

#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/arc.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

void draw_fish(int16_t x, int16_t y, int16_t colour) {
    arc(x, y, 20, colour, 0.3, 6, 0.5);
    arc(x + 10, y - 2, 3, colour, 0, 0, 1);
    // The open mouth, then the tail.
    object_strokes(x + 17, y, colour, "NM+3,-3NM+3,+3BM-37,-2M-13,-8D20M+13,-8");
    object_fill(x - 22, y, colour, colour);
    object_fill(x, y, colour, colour);
    // Fins and gill.
    object_strokes(x + 7, y - 11, WHITE, "L17BU1R13BM-4,-1L8BU1R5BM-3,-1L1");
    object_strokes(x + 5, y + 10, BLACK, "BU1U2E1U5H1U2");
    object_strokes(x + 3, y + 10, WHITE, "G3L4E3BM-2,0G2");
    object_strokes(x - 15, y + 7, WHITE, "G2L2E2");
    object_strokes(x - 33, y + 10, WHITE, "U20");
}

void swim_fish(int16_t x, int16_t y, int16_t colour) {
    void* fin = area_alloc(x - 8, y + 13, x + 7, y + 18);
    area_save(x - 8, y + 13, x + 7, y + 18, fin);
    void* body = area_alloc(x - 46, y - 15, x + 22, y + 14);
    area_save(x - 46, y - 15, x + 22, y + 14, body);
    int16_t n = 1;
    for (int16_t px = x; px <= 280; px += 13) {
        ++n;
        area_restore(px - 35, y - 15, body, PUT_COPY);
        if (n % 2 == 0) {
            // The mouth snaps open; the fin flaps.
            object_strokes(px + 33, y + 4, BLACK, "M-5,-4");
            object_strokes(px + 28, y, colour, "M+4,+5");
            area_restore(px + 6, y + 11, fin, PUT_COPY);
            play_macro("mfl32n8n10");
        } else {
            // The tail flicks.
            object_strokes(px - 21, y + 10, WHITE, "U20");
            object_strokes(px - 22, y + 10, colour, "U20");
            tone(static_cast<uint16_t>(random_between(12, 27) * 55), 1);
        }
        platform::delay_ms(160);
    }
    object_clear(x - 27, y - 15, 319, y + 14);
    area_free(fin);
    area_free(body);
}
