/*
 * Draws the crane, its grab and the pencil as pen strokes: pen_to sets a starting point and
 * colour, and a macro string draws on from there. The grab moves by being redrawn in BLACK where
 * it was and in its colour where it goes, so each erasing call must repeat the position last
 * drawn.
 */
#include "patterns/crane.h"

#include "platform/timing.h"
#include "toolkit/canvas.h"
#include "toolkit/macros.h"
#include "toolkit/sound.h"

namespace {

// Sums of int16_t are computed as int; this narrows them back explicitly.
int16_t at(int v) {
    return static_cast<int16_t>(v);
}

}  // namespace

void draw_pattern_crane(int16_t x, int16_t y, int16_t c) {
    pen_to(x, at(y - 1), CYAN);
    draw_macro("r15e2u2h2l15g2d2f2BE2br1nr0h1nr2e1nr0br10nr0g1nr2f1nr0");  // tracks
    pen_to(at(x + 20), at(y - 10), c);
    draw_macro("l20u7e4r11f5d6l8bd2l8");  // cab
    fill_area(at(x + 5), at(y - 12), c, 1, 0, c);
    pen_to(at(x + 2), at(y - 14), BLACK);
    draw_macro("r2u1nl2u1nl2u1nl1u1 br3bd1nr3u1nr3u1r3 bd5br9l4bd2nr4");  // windows, grille
    pen_to(at(x - 1), at(y - 12), CYAN);
    draw_macro("nm-7,-14 m-10,-12m-5,-10nm+9,+10");  // boom
    set_colour(LIGHTGRAY);
    draw_macro("nd14r1nf15 m+21,+7");  // cable and stay
    set_colour(c);
    draw_macro("nm+6,+2u1m+6,+2nd4ng5f1nd4l1ng4");
    open_jaws(at(x - 22), at(y - 49), c, -1);
}

void open_jaws(int16_t x, int16_t y, int16_t c, int16_t drop) {
    pen_to(at(x + 6), at(y + drop + 30), c);
    draw_macro("nd2f1nd2f1nd2f1nd2f1d2bl8u2e1nd2e1nd2e1nd2e1");
    set_colour(LIGHTGRAY);
    draw_macro("u3");
}

void closed_jaws(int16_t x, int16_t y, int16_t c, int16_t drop) {
    pen_to(at(x + 6), at(y + drop + 30), LIGHTGRAY);
    draw_macro("nu3");
    set_colour(c);
    draw_macro("d1nd2l1d2nd2l1d4f1nu1br1bu8 d1nd2r1d2nd2r1d4g1nu1 ");
}

void close_grab(int16_t x, int16_t y, int16_t c) {
    // Erases at d and draws at d + 3, so the last pass leaves the open jaws at 15, where they are
    // erased below.
    for (int16_t d = 0; d <= 12; d = at(d + 3)) {
        open_jaws(x, y, BLACK, d);
        open_jaws(x, y, c, at(d + 3));
        play_macro("l32n10n14");
    }
    open_jaws(x, y, BLACK, 15);
    closed_jaws(x, y, c, 15);
    play_macro("l16n50");
    platform::delay_ms(40);
    // The first pass erases the closed jaws just drawn at 15; the last, with d at 0, draws them at
    // -3.
    for (int16_t d = 15; d >= 0; d = at(d - 3)) {
        closed_jaws(x, y, BLACK, d);
        closed_jaws(x, y, c, at(d - 3));
        play_macro("l32n10n14");
    }
}

// Only the lower parts move with e: with 10, the wood starts at y + 39 and the point at y + 44,
// while the eraser and ferrule stay put.
void draw_pencil(int16_t x, int16_t y, int16_t e) {
    pen_to(at(x + 5), at(y + 3), YELLOW);
    draw_macro("Nr11u1Nr11u1Nr11e1r9");  // eraser
    pen_to(at(x + 15), at(y + e + 29), BROWN);
    draw_macro("Ng3l1ng3l1g3Nh3nu2l1nh3r1Nh3e2l3");  // sharpened wood
    pen_to(at(x + 5), at(y + 8), GREEN);
    draw_macro("Nr11u2Nr11u1r2Nd2r2Nd2r2Nd2r2nd2r2nd2r1d2");  // ferrule
    pen_to(at(x + 12), at(y + e + 34), GREEN);
    draw_macro("l2nf1h1c0r4");  // the point
    // The three strips leave columns x + 8 and x + 13 between them.
    box(at(x + 5), at(y + 10), at(x + 7), at(y + e + 27), LIGHTRED, 1, 0);
    box(at(x + 9), at(y + 10), at(x + 12), at(y + e + 28), LIGHTRED, 1, 0);
    box(at(x + 14), at(y + 10), at(x + 16), at(y + e + 27), LIGHTRED, 1, 0);
}
