// The bulldozer of the depot, and its drive off the praise screen.
#include "depot/tractor.h"

#include <cstdlib>

#include "platform/timing.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/macros.h"
#include "toolkit/sound.h"

namespace {
int16_t at(int v) {
    return static_cast<int16_t>(v);
}
}  // namespace

void draw_tractor(int16_t x, int16_t y) {
    pen_to(at(x - 1), at(y + 19), LIGHTCYAN);  // tracks
    draw_macro("r20e2u3h2l20g2d3f2be2r1e1u1h1l1g1d1f1br15r1e1u1h1l1g1d1f1");
    pen_to(at(x + 6), at(y + 15), LIGHTRED);  // push arm and blade
    draw_macro("nr18d1r18f1nd1nu6f1nu8d1r1nu1bu9u1");
    pen_to(at(x - 1), at(y + 10), YELLOW);  // body, seat back and exhaust
    draw_macro("nr6u1nr6u1nr6r3nu3u1r1d3r5nu5r3u5r4nu1r4nu4r3d1nl10d1");
    draw_macro("nl10d1nl10d1nl10d1nl10d1nl2d1");
    pen_to(at(x + 3), at(y + 6), LIGHTCYAN);  // driver
    draw_macro("nr2u1nr2u1nr2u1nr2e1r1nf2d5");
    set_colour(LIGHTBLUE);
    draw_macro("nl2r1d2r1bu8bl3");
    set_colour(LIGHTRED);  // head
    draw_macro("u2r1d1 nl1 nr1d1 ");
    set_colour(YELLOW);
    draw_macro("nl1");
}

void drive_off(int16_t x, int16_t y) {
    // The tractor with 13 columns of background on its left, which wipe the
    // place it leaves at every step.
    void* picture = area_alloc(x, at(y - 1), at(x + 70), at(y + 19));
    area_save(at(x - 13), at(y - 1), at(x + 28), at(y + 19), picture);
    int16_t f = 10, e = 0;
    do {
        f = at(f + 1);
        area_restore(at(x + e - 3), at(y - 1), picture, PUT_COPY);
        play_macro("MFL64N20P48N33P48");
        platform::delay_ms(110);
        tone(static_cast<uint16_t>(f * 10), 1);
        e = at(e + 5);
    } while (x + e - 3 < 280);
    area_restore(at(x + e - 8), at(y - 1), picture, PUT_XOR);
    area_free(picture);
}
