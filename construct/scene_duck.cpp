// Scene 7: a duck swimming to the left on a wavy line of water. At the end it
// quacks three times and flicks its tail, twice over.
#include "construct/scene_kit.h"
#include "construct/scenes.h"
#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/arc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/macros.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace {

// A wavy water line from x 10 to x 296, one row lower unless it is BLACK.
void wave_line(int16_t y, int16_t colour) {
    // Each run of the macro advances 26 columns and ends on the row it began, so eleven runs join
    // up: 10 + 11 * 26 = 296.
    pen_to(10, colour == BLACK ? y + 50 : y + 51, colour);
    for (int i = 0; i < 11; ++i) draw_macro("R2E1R1E2R1F2R1F1R4E1R1E2R1F2R1F1R2");
}

void draw_duck_stage(int16_t k, int16_t x0, int16_t y0) {
    switch (k) {
        case 1:  // the water and the back with its wing
            wave_line(y0, LIGHTGREEN);
            arc(x0 + 43, y0 + 28, 60, LIGHTGREEN, 5.8, 6.2, 0.8);
            arc(x0 + 60, y0 + 38, 40, LIGHTGREEN, 2.5, 3.65, 0.7);
            arc(x0 + 58, y0 + 48, 50, LIGHTGREEN, 0.44, 2.25, 0.7);
            object_fill(x0 + 50, y0 + 30, LIGHTRED, LIGHTGREEN);
            break;
        case 2:  // tail
            arc(x0 + 73, y0, 15, LIGHTGREEN, 4.7, 0.2, 1.0);
            // The same ellipse as in stages 1 and 3. Going from 5.8 to 0.75 passes through angle
            // 0, so this retraces stage 1's piece up to 6.2 and carries on.
            arc(x0 + 43, y0 + 28, 60, LIGHTGREEN, 5.8, 0.75, 0.8);
            object_fill(x0 + 90, y0 + 10, GREEN, LIGHTGREEN);
            break;
        case 3:  // breast
            arc(x0 + 43, y0 + 28, 60, LIGHTGREEN, 2.9, 3.65, 0.8);
            object_strokes(x0 - 15, y0 + 17, LIGHTGREEN, "R38f1 nl39 r3f2");
            object_fill(x0 - 12, y0 + 20, BROWN, LIGHTGREEN);
            // BLACK selects y0 + 50, one row above the green wave at y0 + 51, which therefore
            // stays visible.
            wave_line(y0, BLACK);
            break;
        case 4:  // collar
            // The last stroke, after the blank move bf8, is black: it runs along y0 + 17 from x0 +
            // 25 to x0 - 16 and covers the breast's top edge.
            object_strokes(x0 - 12, y0 + 9, LIGHTRED, "NR29g1d1g1d1g1d1g1r38h4u1h1u1 bf8c0l41");
            object_fill(x0 - 12, y0 + 15, LIGHTRED, LIGHTRED);
            break;
        case 5:  // head
            arc(x0 - 13, y0 - 11, 13, LIGHTGREEN, 3.7, 5.6, 0.7);
            arc(x0 - 3, y0 - 10, 23, LIGHTGREEN, 5.9, 3.3, 1.1);
            arc(x0 + 31, y0 + 4, 15, LIGHTGREEN, 2.7, 3.3, 1.0);
            object_strokes(x0 - 11, y0 + 7, LIGHTGREEN, "NR28u1e1U1E1U2E1U3");
            object_fill(x0 - 17, y0 - 6, LIGHTGREEN, LIGHTGREEN);
            break;
        case 6:  // bill
            object_strokes(x0 - 21, y0 - 16, YELLOW, "NH2D10G1L22H1U1E1");
            arc(x0 - 44, y0 - 53, 45, YELLOW, 4.73, 5.38, 1.3);
            object_fill(x0 - 25, y0 - 10, YELLOW, YELLOW);
            object_fill(x0 - 23, y0 - 10, YELLOW, YELLOW);
            // Black goes on only after the fills, because they stop at the yellow outline.
            object_strokes(x0 - 21, y0 - 16, BLACK, "NH1D10G1L22H1U1E1");
            arc(x0 - 13, y0 - 11, 13, BLACK, 3.8, 5.6, 0.7);
            break;
        case 7:  // eye
            // Equal start and end angles give the whole circle.
            arc(x0 - 12, y0 - 17, 5, BLACK, 0, 0, 1.0);
            object_fill(x0 - 12, y0 - 17, BLACK, BLACK);
            object_strokes(x0 - 13, y0 - 19, WHITE, "d1nl1d1l1d1nr4f1r2");
            break;
        default:
            break;
    }
}

void quack_three_times(int16_t x0, int16_t y0, void* bill) {
    // Saved once, before the first quack, so each restore brings back the closed bill. The strokes
    // reach from x0 - 40 to x0 - 23 and y0 - 7 to y0 - 1, inside this rectangle; longer ones would
    // leave marks.
    area_save(x0 - 40, y0 - 8, x0 - 20, y0, bill);
    for (int i = 0; i < 3; ++i) {
        object_strokes(x0 - 23, y0 - 5, YELLOW, "nm-17,+4u1m-17,+4u1 c0m+17,-4");
        play_macro("mfo0l8n40l28n42o4");
        platform::delay_ms(static_cast<uint32_t>(random_between(100, 200)));
        area_restore(x0 - 40, y0 - 8, bill, PUT_COPY);
        platform::delay_ms(100);
    }
}

// The tail blinks out and back twice in each turn, with the deeper strip and
// then the shorter one.
void flick_tail(int16_t x0, int16_t y0, void* deep, void* shallow) {
    area_save(x0 + 75, y0 - 8, x0 + 105, y0 + 15, deep);
    area_save(x0 + 75, y0 - 8, x0 + 105, y0 + 10, shallow);
    for (int i = 0; i < 4; ++i) {
        // XOR of the strip with its own pixels blanks it, and the second put brings it back, so
        // the puts must stay in pairs with nothing drawn there in between. The notes and rests are
        // the only pacing.
        area_restore(x0 + 75, y0 - 8, deep, PUT_XOR);
        play_macro("mfl64n20p48");
        area_restore(x0 + 75, y0 - 8, deep, PUT_XOR);
        play_macro("mfl64n22p48");
        area_restore(x0 + 75, y0 - 8, shallow, PUT_XOR);
        play_macro("mfl64n20p48");
        area_restore(x0 + 75, y0 - 8, shallow, PUT_XOR);
        play_macro("mfl64n22p48");
    }
}

void duck_finale(int16_t x0, int16_t y0) {
    platform::delay_ms(500);
    // This buffer serves both the bill (21 by 9 pixels) and the shorter tail strip (31 by 19), so
    // it is sized for the strip. Sharing works because the quacks are over before flick_tail
    // overwrites it, and each round saves the bill anew.
    SceneBuffer a(x0 + 75, y0 - 8, x0 + 105, y0 + 10);
    SceneBuffer b(x0 + 75, y0 - 8, x0 + 105, y0 + 15);
    for (int twice = 0; twice < 2; ++twice) {
        quack_three_times(x0, y0, a.get());
        platform::delay_ms(200);
        flick_tail(x0, y0, b.get(), a.get());
    }
    b.release();
    a.release();
}

}  // namespace

void scene_duck(int16_t x0, int16_t y0) {
    if (!build_stages(7, [&](int16_t k) { draw_duck_stage(k, x0, y0); })) return;
    duck_finale(x0, y0);
}
