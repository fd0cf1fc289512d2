// Scene 8: washing on a line: two socks, shorts, a shirt and a sheet. At the
// end a bird lands on the line, pulls the first sock's peg, the sock drops
// into the grass and the peg after it.
#include "construct/scene_kit.h"
#include "construct/scenes.h"
#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/arc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/macros.h"
#include "toolkit/sound.h"

namespace {

// The socks hang at this height whatever the anchor.
constexpr int16_t sock_y = 46;

constexpr const char* pocket = "r3f1r6e1r5d3bd3d2bd2d1g1l1bg2l1bg2l2bh2l2bh2l1h1u1bu3u2bu2u2";

void clothes_peg(int16_t x, int16_t y, int16_t colour) {
    box(x, y, x + 3, y + 4, colour, 1, 0);
    box(x + 1, y - 1, x + 2, y + 10, colour, 1, 0);
}

// The peg the bird holds, dy lower than at the start.
void loose_peg(int16_t x, int16_t y, int16_t dy, int16_t colour) {
    object_strokes(x - 1, y + dy - 89, colour,
                   "r2d1nr1d1nr2d1nr3g1nr4g1r5f1nl4f1nl3f1nl3f1nl3d1nl2g1");
}

void sock(int16_t x, int16_t y, int16_t colour) {
    arc(x + 12, y + 44, 7, colour, 1.8, 5.65, 1.0);
    arc(x + 30, y + 37, 8, colour, 4.4, 0.4, 1.0);
    object_strokes(x + 10, y + 37, colour, "e2r1e2r1e2u3e1u7e1u4e1u1e2u6e2m+15,+4f1d2m-3,+6f1d7");
    draw_macro("m-2,+8d3nf1bg10l1g1l2g1l2g2l1");
    object_fill(x + 19, y + 39, colour, colour);
    object_strokes(x + 8, y + 39, BLACK, "m+6,+4nm-5,+7bu6br14nm+2,+8m+9,-3");
    object_strokes(x + 25, y + 9, BLACK, "nu7br3nd1nm+1,-6br3d1nm+1,-6br3d2nm+1,-7br3d1m+2,-7");
    object_strokes(x + 21, y + 14, BLACK, "m+17,+14 bu12m-19,+12");
    object_fill(x + 23, y + 19, WHITE, BLACK);
    object_fill(x + 35, y + 22, WHITE, BLACK);
}

void draw_shorts(int16_t x0, int16_t y0) {
    object_strokes(x0 + 65, y0 - 58, LIGHTCYAN,
                   "m+53,-4m+2,+52m-24,+2m-5,-24m-5,+25m-26,-3m+5,-48");
    object_fill(x0 + 68, y0 - 52, LIGHTCYAN, LIGHTCYAN);
    object_strokes(x0 + 60, y0 - 23, BLACK, "r62");  // the turn-ups
    object_fill(x0 + 66, y0 - 13, YELLOW, BLACK);
    object_fill(x0 + 101, y0 - 11, YELLOW, BLACK);
    object_strokes(x0 + 68, y0 - 47, BLACK, pocket);
    draw_macro("br30bu3");
    draw_macro(pocket);
    clothes_peg(x0 + 65, y0 - 69, YELLOW);
    clothes_peg(x0 + 110, y0 - 71, YELLOW);
    object_strokes(x0 + 68, y0 - 52, BLACK, "nl5m+55,-4bd4m-60,+4");  // the belt
    object_fill(x0 + 68, y0 - 50, YELLOW, BLACK);
}

// A T-shirt hung by its hem: the sleeves stand out low on both sides, the neck
// at the bottom, a white stripe across; the black seam joins the right sleeve.
void draw_shirt(int16_t x0, int16_t y0, int16_t colour) {
    object_strokes(x0 + 145, y0 - 68, colour,
                   "m+45,-9d43m+17,-8m+4,+12m-17,+16m-8,+6l32m-6,-6m-17,-16m+4,-12m+13,+8m-3,-34");
    object_fill(x0 + 150, y0 - 48, colour, colour);
    draw_macro("c0e2br38bd20d4f1d3f1d1f2r1");
    object_strokes(x0 + 146, y0 - 28, BLACK, "r40u8l40d8");
    object_fill(x0 + 150, y0 - 32, WHITE, BLACK);
    arc(x0 + 170, y0 - 10, 11, BLACK, 0.3, 2.7, 1.0);
    clothes_peg(x0 + 144, y0 - 78, YELLOW);
    clothes_peg(x0 + 189, y0 - 87, YELLOW);
}

void draw_sheet(int16_t x0, int16_t y0) {
    object_strokes(x0 + 200, y0 - 80, WHITE, "m+46,-11m+4,+70m-46,+4m-4,-63");
    object_fill(x0 + 207, y0 - 65, WHITE, WHITE);
    draw_macro("c0m+5,+25be18m+13,-30");
    clothes_peg(x0 + 198, y0 - 89, YELLOW);
    clothes_peg(x0 + 243, y0 - 99, YELLOW);
}

void draw_clothesline_stage(int16_t k, int16_t x0, int16_t y0, int16_t colour) {
    constexpr const char* line = "r15f1r88e1r14e1r17e1r8e1r12e1r6e1r8m35,-5m46,-9m25,-6m34,-10";
    switch (k) {
        case 1:
            object_strokes(0, y0 - 62, WHITE, line);
            object_strokes(0, y0 - 63, WHITE, line);
            break;
        case 2:
            sock(x0 - 32, sock_y, colour);
            clothes_peg(x0 - 7, y0 - 68, YELLOW);
            break;
        case 3:
            sock(x0 + 8, sock_y, colour);
            clothes_peg(x0 + 33, y0 - 68, YELLOW);
            break;
        case 4:
            draw_shorts(x0, y0);
            break;
        case 5:
            draw_shirt(x0, y0, colour);
            break;
        case 6:
            draw_sheet(x0, y0);
            break;
        default:
            break;
    }
}

void draw_bird(int16_t x0, int16_t y0) {
    object_strokes(x0 - 27, y0 - 63, YELLOW, "r1nu5r1nu5r2nr2u6");
    object_strokes(pen_x, pen_y, LIGHTRED, "nl3r1e2r3e1r2e1r1e3u1e1u3e3u2h1u2h1u1");
    draw_macro("h2l3g1l1g2d2g1d2g2l2h1l4g1l2g1l1m-16,-11l2g1d2f1d2l5g1d2");
    draw_macro("m+15,+4m+7,+5g1l2g1d1r4e1r3f1d1f2");
    object_fill(x0 - 17, y0 - 78, LIGHTRED, LIGHTRED);
    draw_macro("C0d1g2l1g1l2g1l3 Bu10BL9NM-14,-2NM-10,-5");
    arc(x0 - 10, y0 - 88, 2, BLACK, 0, 0, 1.0);
    object_fill(x0 - 10, y0 - 88, BLACK, BLACK);
    object_strokes(x0 - 10, y0 - 88, YELLOW, "u1nl1nr1u1 br5bd2r1nr1d1nr3d1r3");
}

void bend_to_peg(int16_t x0, int16_t y0) {
    box(x0 - 25, y0 - 94, x0, y0 - 84, BLACK, 1, 0);
    object_strokes(x0 - 25, y0 - 84, LIGHTRED, "r4nr6e1r5f1r4f1r3f1r1f3d1f1d2g1d1g2l1g1l2h2u1h1l2");
    object_fill(x0 - 5, y0 - 77, LIGHTRED, LIGHTRED);
    arc(x0 - 5, y0 - 75, 2, BLACK, 0, 0, 1.0);
    draw_macro("nd1l1nd1r1");
    object_strokes(pen_x, pen_y, YELLOW, "l1e1r1f1l1d1bd5bl1nd1l1nd3l1d3bd1c0r1e1u1e1u1");
}

void pull_peg(int16_t x0, int16_t y0, int16_t colour) {
    box(x0 - 12, y0 - 84, x0, y0 - 63, BLACK, 1, 0);
    draw_macro("bd1");
    object_strokes(pen_x, pen_y, WHITE, "nl7d1l7bd1c0r2d1l2bd1");
    object_strokes(pen_x, pen_y, colour, "r2");
}

void drop_sock(int16_t x0, int16_t y0, void* buf) {
    // The mended sock's top is its row y0 - 58; the two rows above it stay
    // behind at every step down, so they must be black. The peg's mend
    // blackens them where the peg was, but on the EGA the outline's slant
    // up to the peg also lights a device pixel left of it.
    box(x0 - 28, y0 - 60, x0 + 10, y0 - 59, BLACK, 1, 0);
    area_save(x0 - 28, y0 - 60, x0 + 10, y0 - 11, buf);
    int16_t u = 30;
    for (int16_t off = 4; off <= 68; off += 4) {
        int16_t y;
        if (off <= 20) {
            box(x0 - 28, y0 + off - 62, x0 + 10, y0 + off - 60, BLACK, 1, 0);
            y = y0 + off - 60;
        } else {
            area_save(x0 - 28, y0 - 44, x0 + 10, y0 + 5, buf);
            y = y0 - 40;
        }
        area_restore(x0 - 28, y, buf, PUT_COPY);
        u += 2;
        tone(static_cast<uint16_t>(u * 55), 2);
    }
}

void drop_peg(int16_t x0, int16_t y0, void* buf) {
    area_save(x0 - 3, y0 - 83, x0 + 8, y0 - 70, buf);
    int16_t u = 60;
    for (int16_t off = 0;; off += 8) {
        area_restore(x0 - 3, y0 + off - 83, buf, PUT_XOR);
        if (off >= 73) break;
        area_restore(x0 - 3, y0 + off - 75, buf, PUT_XOR);
        u += 2;
        tone(static_cast<uint16_t>(u * 55), 2);
    }
}

void clothesline_finale(int16_t x0, int16_t y0, int16_t colour) {
    platform::delay_ms(800);
    play_macro("mbl32ccel48bacl64eeg");
    draw_bird(x0, y0);
    platform::delay_ms(1000);
    SceneBuffer a(x0 - 55, y0 - 94, x0, y0 - 22);
    SceneBuffer b(x0 - 30, y0 - 71, x0 - 15, y0 - 55);
    area_save(x0 - 55, y0 - 94, x0, y0 - 72, a.get());
    area_save(x0 - 30, y0 - 71, x0 - 15, y0 - 63, b.get());
    bend_to_peg(x0, y0);
    platform::delay_ms(700);
    play_macro("mbl32n43");
    pull_peg(x0, y0, colour);
    area_restore(x0 - 55, y0 - 94, a.get(), PUT_COPY);
    loose_peg(x0, y0 + 1, 0, YELLOW);
    drop_sock(x0, y0, a.get());
    loose_peg(x0, y0 + 1, 0, BLACK);
    loose_peg(x0, y0 + 1, 6, YELLOW);
    object_strokes(pen_x, pen_y, YELLOW, "bh7nl1u1nl2u1nl2u1l2");
    drop_peg(x0, y0, b.get());
    a.release();
    b.release();
}

}  // namespace

void scene_clothesline(int16_t x0, int16_t y0, int16_t scene_colour) {
    if (!build_stages(6, [&](int16_t k) { draw_clothesline_stage(k, x0, y0, scene_colour); }))
        return;
    clothesline_finale(x0, y0, scene_colour);
}
