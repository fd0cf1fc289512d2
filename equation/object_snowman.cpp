// Kind 3 of subtraction: a snowman that melts into a puddle. Hat and scarf
// are always red, whatever colour the caller passes.
#include <cstdlib>

#include "equation/objects.h"
#include "toolkit/arc.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace {

constexpr const char* hat = "l7nl5g1nl5u2r7l3u1l5nd1u1r5";

// The part of the snowman above y + bottom sinks two pixels.
void sink(int16_t x, int16_t y, void* buffer, int16_t bottom) {
    area_save(x - 14, y - 27, x + 15, y + bottom, buffer);
    area_restore(x - 14, y - 25, buffer, PUT_COPY);
}

void drip(int16_t c) {
    tone(static_cast<uint16_t>(random_between(30, 40) * 55), 2);
    tone(static_cast<uint16_t>(c * 55), 1);
}

void sink_and_drip(int16_t x, int16_t y, void* buffer, int16_t bottom, int16_t c) {
    sink(x, y, buffer, bottom);
    drip(c);
}

}  // namespace

void draw_snowman(int16_t x, int16_t y, int16_t /*colour*/) {
    arc(x, y - 15, 7, WHITE, 5.2, 4.2, 1);
    arc(x, y - 1, 9, WHITE, 1.9, 1.1, 1);
    arc(x, y + 10, 11, WHITE, 2.1, 1.1, 0.8);
    object_fill(x, y - 15, WHITE, WHITE);
    object_fill(x, y + 10, WHITE, WHITE);
    // Coal eyes and smile, three buttons.
    object_strokes(x, y - 15, BLACK, "BM-3,-2NR1BR5NR1BM-6,+4F1R3E1");
    object_strokes(x + 1, y - 5, BLACK, "NR1BD5NR1BD5NR1");
    // The scarf, its end hanging down, and the hat.
    object_strokes(x - 6, y - 9, LIGHTRED, "R11BD1L11BM+2,+1D4R1U4");
    object_strokes(x + 6, y - 22, LIGHTRED, hat);
}

void melt_snowman(int16_t x, int16_t y, int16_t /*colour*/) {
    void* snow = area_alloc(x - 14, y - 27, x + 15, y + 20);
    for (int16_t s = 1; s <= 4; ++s) {
        sink_and_drip(x, y, snow, -15, s);
        if (s == 4) object_strokes(x + 6, y - 6, LIGHTRED, hat);
        sink_and_drip(x, y, snow, -4, s);
        if (s == 1) object_strokes(x - 5, y + 17, LIGHTCYAN, "R9");
        if (s == 3) object_strokes(x - 10, y + 19, LIGHTCYAN, "R20");
        sink_and_drip(x, y, snow, 7, s);
    }
    sink_and_drip(x, y, snow, 9, 5);
    area_restore(x - 14, y - 23, snow, PUT_COPY);
    object_strokes(x - 13, y + 18, LIGHTCYAN, "R26");
    for (int16_t s = 2; s <= 5; ++s) {
        drip(s);
        area_save(x - 14, y + s - 25, x + 15, y + s + 9, snow);
        area_restore(x - 14, y + s - 23, snow, PUT_COPY);
    }
    object_strokes(x - 10, y + 21, LIGHTCYAN, "R20");
    object_strokes(x + 6, y + 10, LIGHTRED, hat);
    sink_and_drip(x, y, snow, 14, 6);
    drip(6);
    area_restore(x - 14, y - 23, snow, PUT_COPY);
    object_strokes(x - 6, y + 18, LIGHTCYAN, "R12");
    object_strokes(x - 4, y + 17, LIGHTRED, "R5");
    object_strokes(x - 1, y + 16, BLACK, "NR1BR3R1");
    drip(6);
    area_free(snow);
}
