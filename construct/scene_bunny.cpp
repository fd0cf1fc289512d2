// Scene 1: a rabbit sitting and facing right, LIGHTCYAN with LIGHTMAGENTA inner
// ears and nose and a WHITE tail. At the end its nose twitches and it thumps
// its hind part up and down.
#include "construct/scene_kit.h"
#include "construct/scenes.h"
#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/arc.h"
#include "toolkit/canvas.h"
#include "toolkit/macros.h"
#include "toolkit/sound.h"

namespace {

void draw_bunny_stage(int16_t k, int16_t x0, int16_t y0) {
    switch (k) {
        case 1:  // body
            arc(x0 + 50, y0 - 30, 40, LIGHTCYAN, 5.45, 3.95, 1.18);
            draw_macro("bd29nl23r23");
            object_fill(x0 + 50, y0 - 30, LIGHTCYAN, LIGHTCYAN);
            break;
        case 2:  // head
            arc(x0 + 100, y0 - 30, 16, LIGHTCYAN, 3.3, 6.1, 0.8);
            draw_macro("br16nd2u1r2e2u2h1");
            arc(x0 + 98, y0 - 32, 22, LIGHTCYAN, 0.2, 2.55, 0.8);
            object_fill(x0 + 98, y0 - 32, LIGHTCYAN, LIGHTCYAN);
            break;
        case 3:  // front paws
            object_strokes(x0 + 91, y0 - 18, LIGHTCYAN,
                           "nu2M-2,+6R3F1R3F1R2F1R1F2D1f1D2G2L23H2U1H1bd1");
            draw_macro("c0 h2d1nr1d1nr2d1nr2d1nr2l1d1nl1r3");
            object_fill(x0 + 90, y0 - 5, LIGHTCYAN, LIGHTCYAN);
            break;
        case 4:  // upright ear
            arc(x0 + 70, y0 - 67, 30, LIGHTCYAN, 5.5, 1.1, 1.2);
            arc(x0 + 76, y0 - 68, 19, LIGHTCYAN, 5.5, 1.0, 1.4);
            arc(x0 + 88, y0 - 73, 14, LIGHTCYAN, 2.1, 3.8, 1.4);
            arc(x0 + 87, y0 - 72, 23, LIGHTCYAN, 1.9, 3.9, 1.5);
            // The inner ear's two arcs meet at its tip; the Tandy tracer ends the
            // right one a row short, so a point beside the tip (inside the outer
            // ear, which is filled cyan anyway) closes it for the pink.
            object_strokes(x0 + 84, y0 - 84, LIGHTCYAN, "r0");
            object_strokes(x0 + 80, y0 - 66, LIGHTCYAN, "F2D1F2D4G2F1R1E1R1U1E1");
            object_fill(x0 + 83, y0 - 77, LIGHTMAGENTA, LIGHTCYAN);
            object_fill(x0 + 90, y0 - 77, LIGHTCYAN, LIGHTCYAN);
            object_strokes(x0 + 71, y0 - 62, BLACK, "F3D1F2D2F1D4");
            break;
        case 5:  // leaning ear
            arc(x0 + 90, y0 - 90, 40, LIGHTCYAN, 4.8, 5.95, 1.0);
            arc(x0 + 92, y0 - 91, 35, LIGHTCYAN, 4.7, 5.7, 1.0);
            arc(x0 + 120, y0 - 48, 30, LIGHTCYAN, 1.35, 2.6, 1.0);
            object_strokes(x0 + 119, y0 - 70, LIGHTCYAN,
                           "u1e1u1H1L2G1l2g1l2g1l1g1l1g2l1g4d1g1d2g2d1g1be23nl1r4f1r2f1d1");
            // The outline's first steps and the inner arc shut in a point of
            // black near the tip, which neither ear fill reaches: it is filled alone.
            object_fill(x0 + 120, y0 - 71, LIGHTCYAN, LIGHTCYAN);
            object_fill(x0 + 110, y0 - 67, LIGHTMAGENTA, LIGHTCYAN);
            object_fill(x0 + 107, y0 - 72, LIGHTCYAN, LIGHTCYAN);
            draw_macro("bd21c0l8h1l3");
            arc(x0 + 70, y0 - 67, 30, BLACK, 5.5, 1.2, 1.2);
            break;
        case 6:  // tail
            arc(x0 + 20, y0 - 50, 9, LIGHTCYAN, 0.7, 4.5, 1.0);
            object_fill(x0 + 20, y0 - 55, WHITE, LIGHTCYAN);
            arc(x0 + 20, y0 - 50, 9, WHITE, 0.75, 4.45, 1.0);
            break;
        case 7:  // eye
            arc(x0 + 100, y0 - 38, 4, BLACK, 0, 0, 1.0);
            object_fill(x0 + 100, y0 - 38, BLACK, BLACK);
            object_strokes(x0 + 99, y0 - 40, WHITE, "d1nl1d1l1d1nr4f1r2");
            break;
        case 8:  // nose and mouth
            object_strokes(x0 + 118, y0 - 38, LIGHTMAGENTA, "g2D4f1r1e2u3l1u2l1");
            object_fill(x0 + 117, y0 - 35, LIGHTMAGENTA, LIGHTMAGENTA);
            arc(x0 + 100, y0 - 30, 16, BLACK, 3.3, 4.7, 0.8);
            break;
        case 9:  // haunch and toes
            arc(x0 + 53, y0 - 27, 16, BLACK, 5.0, 2.0, 1.0);
            object_strokes(x0 + 61, y0 - 12, BLACK, "M+9,+2F1R1F2D3");
            object_strokes(x0 + 68, y0 - 1, BLACK, "e2u3h2br31bd7e2u3h2");
            break;
        case 10:  // whiskers
            object_strokes(x0 + 113, y0 - 32, LIGHTGRAY, "NM-24,+3BD3NM-22,+5BD3NM-18,+6");
            break;
        default:
            break;
    }
}

// The nose twitches three times, then the hind part thumps in two series of
// three hops.
void bunny_finale(int16_t x0, int16_t y0) {
    platform::delay_ms(1000);
    SceneBuffer a(x0 + 115, y0 - 41, x0 + 120, y0 - 20);
    SceneBuffer b(x0 + 25, y0 - 50, x0 + 75, y0);
    area_save(x0 + 115, y0 - 41, x0 + 120, y0 - 20, a.get());  // the nose strip
    area_save(x0 + 115, y0 - 50, x0 + 120, y0 - 20, b.get());  // the same, 9 rows taller
    platform::delay_ms(150);
    for (int twitch = 0; twitch < 3; ++twitch) {
        area_restore(x0 + 115, y0 - 43, a.get(), PUT_COPY);  // nose 2 pixels up
        play_macro("mfl32cec");
        play_macro("mbl32e");
        area_restore(x0 + 115, y0 - 50, b.get(), PUT_COPY);  // and back
        platform::delay_ms(300);
    }

    area_save(x0 + 25, y0 - 50, x0 + 74, y0 - 1, b.get());  // the hind part
    for (int series = 0; series < 2; ++series) {
        platform::delay_ms(200);
        for (int hop = 0; hop < 3; ++hop) {
            area_restore(x0 + 25, y0 - 57, b.get(), PUT_COPY);  // 7 pixels up
            // Blank the strip and the foot the lifted part uncovered.
            object_strokes(x0 + 25, y0 - 7, BLACK, "r43nr6f2d2g2r6");
            object_fill(x0 + 72, y0 - 3, BLACK, BLACK);
            platform::delay_ms(300);
            area_restore(x0 + 25, y0 - 50, b.get(), PUT_COPY);  // down again
            play_macro("mbl16n42");
            platform::delay_ms(300);
        }
        if (series == 0) platform::delay_ms(600);
    }
    b.release();
    a.release();
}

}  // namespace

void scene_bunny(int16_t x0, int16_t y0) {
    if (!build_stages(10, [=](int16_t k) { draw_bunny_stage(k, x0, y0); })) return;
    bunny_finale(x0, y0);
}
