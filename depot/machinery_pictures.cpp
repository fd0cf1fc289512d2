// The pictures the depot's machinery moves: the crane with its jaws, and the
// forklift.
#include "depot/depot_state.h"
#include "depot/machinery.h"
#include "depot/scenery.h"
#include "toolkit/canvas.h"
#include "toolkit/macros.h"

namespace {

int16_t at(int v) {
    return static_cast<int16_t>(v);
}

// Changes the pen's colour without moving or drawing.
void ink(int16_t c) {
    pen_colour = c;
    set_colour(c);
}

}  // namespace

void draw_crane_body(int16_t x, int16_t y) {
    pen_to(x, at(y - 1), LIGHTCYAN);  // tracks
    draw_macro("r20e2u3h2l20g2d3f2be2r1e1u1h1l1g1d1f1br15r1e1u1h1l1g1d1f1");
    pen_to(at(x - 3), at(y - 11), LIGHTRED);  // cab
    draw_macro("r22u10h5l14g8d7r5");
    fill_area(x, at(y - 12), LIGHTRED, 1, 0, LIGHTRED);
    pen_to(at(x + 3), at(y - 9), LIGHTGRAY);  // windows and grille
    draw_macro("r12br2bu8c0 nl2u1nl2u1nl2 u1nl2h1nl1h1");
    draw_macro("bd2bl3nl3u1nl3u1nl3u1nl3u1l3bg6l5bd2nr5bd2nr5");
    pen_to(at(x + 21), at(y - 12), LIGHTCYAN);  // boom, its tip at (x + 44, y - 50)
    draw_macro("nm+10,-20m+13,-18m+10,-20nm-13,+18");
    ink(LIGHTGRAY);  // the cable down to the jaws, the pendant line
    draw_macro("nd70l1nm-22,+28");
    draw_macro("m-30,+15");
    ink(LIGHTRED);  // the A-frame
    draw_macro("nm-8,+4u1m-8,+4nd5nf6g1nd5r1nf5");
}

void draw_open_jaws() {
    const int16_t jx = at(jaw_x + 1), jy = at(116 + jaw_drop);
    box(jx, jy, at(jx + 19), at(jy + 12), BLACK, 1, 0);
    pen_to(at(jx + 9), jy, LIGHTRED);
    draw_macro("nr1f1nr2f1nr3f1r4f1nl4f1nl4f1nl2d1nl2d1nl2d1l1g1nr2g1nr2");
    pen_to(at(jx + 10), jy, LIGHTRED);
    draw_macro("nl1g1nl2g1nl3g1l4g1nr4g1nr4g1nr2d1nr2d1nr2d1r1f1nl2f1nl2");
    area_save(jx, jy, at(jx + 19), at(jy + 12), jaws_buffer);
}

void draw_closed_jaws() {
    const int16_t jx = at(jaw_x + 1), jy = at(116 + jaw_drop);
    pen_to(at(jx + 9), jy, LIGHTRED);
    draw_macro("d1nr1d1nr2r1d1nr2d1nr3d1nr4r1d1nr3d1nr2d1nr2d1r1d1l2d1nr1d1");
    pen_to(at(jx + 9), jy, LIGHTRED);
    draw_macro("d1nL1d1nL2L1d1nL2d1nL3d1nL4L1d1nL3d1nL2d1nL2d1L1d1R2d1nL1d1");
}

void draw_forklift() {
    draw_wheel(3, 301, 179, 0);
    draw_wheel(2, 291, 179, 0);
    pen_to(306, 177, YELLOW);  // body, mast and roof
    draw_macro("r1u1l1u1r1u1l2h1r3u1nl4u1l6nu9l3d1l1d1l1nd4l1nd4l1nd1");
    ink(LIGHTRED);
    draw_macro("nu4");
    ink(YELLOW);
    draw_macro("l5d1g1bl1nu10 br1u2r3m+2,-11r8");
    box(285, 167, 286, 177, LIGHTRED, 1, 0);  // the fork
    pen_to(285, 177, LIGHTRED);
    draw_macro("l4");
    pen_to(299, 170, LIGHTCYAN);  // driver
    draw_macro("nl2u1nl2u1nl2u1nl2h1l1ng2d5l1d1l1bu7br3");
    ink(LIGHTRED);
    draw_macro("nl1u1nl2u1l1d2");
    ink(LIGHTGREEN);
    draw_macro("nd0");
    area_save(271, 159, 314, 179, forklift_buffer);
}
