// PATTERNS' own pictures of things in the house and shed: the light bulb,
// the fish hook, the tin can and the spinning top.
#include "patterns/pattern_pictures.h"
#include "patterns/picture_steps.h"
#include "toolkit/arc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/macros.h"

namespace {

using pattern_steps::at;
using pattern_steps::fill;
using pattern_steps::strokes;

constexpr double half_turn = 3.1416, full_turn = 6.2831;

}  // namespace

void draw_light_bulb(int16_t x, int16_t y) {
    // The glass, open at the bottom, and from its centre the neck.
    arc(at(x + 23), at(y + 18), 11, LIGHTCYAN, 5.65, 3.75, 1.0);
    draw_macro("bl8bd7nh2d1f1d2f1d5 r12u5e1u2e1u1e2");
    strokes(x + 17, y + 36, LIGHTRED, "nr12d1nr12d2nr12d1nr12d2nr12d1nr12f2nr8f1nr6f1");  // base
    set_colour(LIGHTGRAY);
    draw_macro("r4");
    fill(x + 20, y + 34, WHITE, LIGHTCYAN);  // the lit glass
}

void draw_fish_hook(int16_t x, int16_t y, int16_t c) {
    const int16_t g = c >= 5 ? YELLOW : LIGHTCYAN;
    arc(at(x + 33), at(y + 6), 6, g, 5.0, 4.5, 1.0);  // the eye, a ring open below
    arc(at(x + 33), at(y + 6), 3, g, 0, 0, 1.0);
    arc(at(x + 22), at(y + 39), 14, g, 3.0, 6.0, 1.0);  // the bend
    arc(at(x + 22), at(y + 39), 11, g, 3.0, 5.8, 1.0);
    draw_macro("bl11m+6,+3m-9,-13d9br24nd6u26br3d32");  // barb and shank
    fill(x + 35, y + 11, g, g);
}

void draw_tin_can(int16_t x, int16_t y, int16_t c) {
    const int16_t g = c > 5 ? LIGHTGRAY : LIGHTCYAN;
    arc(at(x + 20), at(y + 20), 12, g, 0, 0, 0.5);  // the open top
    arc(at(x + 20), at(y + 49), 12, g, half_turn, full_turn, 0.5);
    // The sides, from just inside the top's rim up to it and down to the bottom.
    strokes(x + 9, y + 25, g, "l1nu5d24");
    strokes(x + 31, y + 25, g, "r1nu5d24");
    fill(x + 20, y + 38, c, g);
    strokes(x + 12, y + 33, BLACK, "r16bd8l16");  // the label's edges
    // The lid, cut with a jagged edge and bent up on its hinge at the top right.
    strokes(x + 24, y + 15, g, "e2u2e1u2e2r1f1d1f1e1f1d2f1d1g1d2g2h1g1l2h1h2l1");
    fill(x + 29, y + 9, g, g);
}

void draw_spinning_top(int16_t x, int16_t y, int16_t c) {
    arc(at(x + 22), at(y + 30), 15, c, 0, 0, 0.6);  // the body
    fill(x + 22, y + 30, c, c);
    arc(at(x + 22), at(y + 27), 14, BLACK, 3.6, 5.8, 0.6);  // a band below the middle
    // The dome on top, filled before its rim is drawn over its foot.
    arc(at(x + 22), at(y + 21), 5, YELLOW, 0, half_turn, 1.0);
    strokes(x + 17, y + 21, YELLOW, "r10");
    fill(x + 22, y + 19, YELLOW, YELLOW);
    strokes(x + 17, y + 21, BLACK, "r10");
    box(at(x + 21), at(y + 9), at(x + 23), at(y + 15), LIGHTRED, 1, 0);  // the handle
    strokes(x + 19, y + 39, BROWN, "r6g3h3");                            // the point
    set_colour(LIGHTGREEN);
    draw_macro("bf3d2");
}
