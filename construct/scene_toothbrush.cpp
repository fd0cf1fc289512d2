// Scene 12: a toothbrush with a handle of the scene colour and a tube of
// paste. At the end the tube squeezes a ribbon of paste along the bristles and
// lifts away.
#include "construct/scene_kit.h"
#include "construct/scenes.h"
#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/arc.h"
#include "toolkit/sound.h"

namespace {

// Six stages draw the picture; the seventh answer sets the tube squeezing.
constexpr int16_t problems = 7;

// The handle takes the scene colour, but yellow for green.
int16_t handle_colour(int16_t scene_colour) {
    return scene_colour == GREEN ? YELLOW : scene_colour;
}

void brush_handle(int16_t x, int16_t y, int16_t colour) {
    arc(x - 100, y - 45, 12, colour, 0.6, 5.6, 0.5);
    arc(x - 100, y - 40, 12, colour, 2.7, 5.6, 0.5);
    arc(x - 100, y - 45, 4, colour, 0, 0, 0.5);  // the hole
    object_strokes(x - 90, y - 48, colour, "R6E1R1E1R105F1R1F1R10E1R1E1R40F1R2F1R1F2D2");
    object_strokes(x - 91, y - 41, colour, "R7F1R1F1R105E1R1E1R10F1R1F1R40E1R2E1R1E2U2");
    object_strokes(x - 91, y - 36, colour, "R7F1R1F1R105E1R1E1R10F1R1F1R40E1R2E1R1E2U6");
}

// Seven tufts of bristles; style 1 marks them for the back row, style 2 for the front.
void bristle_row(int16_t x, int16_t y, int16_t style, int16_t colour) {
    for (int16_t off = 0; off <= 36; off += 6) {
        const int16_t e = x + off;
        object_strokes(e, y, colour, "e1u4h1u9e2f2d9g1d4f1l4");
        object_fill(e + 2, y - 15, colour, colour);
        object_strokes(e, y, BLACK, style == 1 ? "F1R2E1U5" : "F1R2E1");
    }
}

void draw_handle(int16_t x0, int16_t y0, int16_t h) {
    brush_handle(x0, y0, h);
    object_fill(x0 - 80, y0 - 46, h, h);
    object_fill(x0 - 80, y0 - 36, h, h);
}

void draw_tube_neck(int16_t x0, int16_t y0) {
    arc(x0 + 73, y0 - 81, 15, LIGHTCYAN, 4.3, 2.0, 2.0);
    draw_macro("bd13bl3m-3,-6nl3e1r1e1u1e1u6h1u1h1l1h1nm+3,-6l4g1r1f1d1f1d6g1d1g1f1");
    object_fill(x0 + 76, y0 - 81, LIGHTGRAY, LIGHTCYAN);
    object_fill(x0 + 68, y0 - 81, LIGHTGRAY, LIGHTCYAN);
}

void draw_tube(int16_t x0, int16_t y0) {
    object_strokes(x0 + 75, y0 - 96, LIGHTCYAN,
                   "m+18,+3m+15,+5f10r2e2r1e3u3h1u3h2l3g3d2f1r1f2u3r2d4g2h1l1");
    draw_macro("h2l1h2 h3u2e1bd6br2 u3e1u1e2r1e2 nm-8,+2 r3f1r1f3d2f1d4f1");
    draw_macro("d3m-5,+8g5l2m-12,-3m-30,+3");
    object_fill(x0 + 96, y0 - 74, LIGHTCYAN, LIGHTCYAN);
    draw_macro("c0 m+8,-3f1r1f1r1");
}

void draw_paste(int16_t x0, int16_t y0) {
    object_strokes(x0 + 61, y0 - 86, WHITE,
                   "r1f1d1f1d5g1d1g1 l2g1l1g2d2g1d2g4l1g1l9g1l1g1l1g1e1u6e1u2");
    draw_macro("e2r1e1r5e1r1e1u1e1u3 e1u2e2r1e1r2e1r3");
    object_fill(x0 + 58, y0 - 80, WHITE, WHITE);
}

// The tube moves right leaving a ribbon of paste on the bristles, is pulled
// up off them, and goes away up to the right.
void squeeze_tube(int16_t x0, int16_t y0, void* tube, void* ribbon) {
    area_save(x0 + 42, y0 - 65, x0 + 53, y0 - 62, ribbon);
    area_save(x0 + 42, y0 - 100, x0 + 130, y0 - 66, tube);
    int16_t t = 0;
    for (int16_t off = 5; off <= 30; off += 5) {
        area_restore(x0 + off + 42, y0 - 100, tube, PUT_COPY);
        area_restore(x0 + off + 42, y0 - 65, ribbon, PUT_COPY);
        t = off + 20;
        tone(t * 55, 1);
    }
    object_strokes(x0 + 81, y0 - 62, BLACK, "r3");

    area_save(x0 + 87, y0 - 100, x0 + 160, y0 - 66, tube);
    for (int16_t i = 2; i <= 16; i += 2) {
        const int16_t m = x0 + i / 2;
        area_restore(m + 87, y0 + i - 100, tube, PUT_COPY);
        box(x0 + i + 72, y0 + i - 100, m + 87, y0 + i - 85, BLACK, 1, 0);
        box(m + 81, y0 + i - 84, m + 90, y0 + i - 75, WHITE, 1, 0);
        if (i == 4) {
            object_strokes(x0 + 92, y0 - 69, BLACK, "nl4u1l4");
            area_save(m + 87, y0 + i - 100, m + 160, y0 + i - 66, tube);
        }
        t -= 3;
        tone(t * 55, 2);
    }
    // The end of the ribbon on the bristles.
    object_strokes(x0 + 81, y0 - 62, BLACK,
                   "r3f3nr12h1nr11h1nr11u1nr11u1nr10u1nr8e1nr6u1nr6e1nr5u1nr6");

    area_save(x0 + 88, y0 - 80, x0 + 170, y0 - 46, tube);
    for (int16_t off = 0; off <= 24; off += 4) {
        area_restore(x0 + off + 92, y0 - off / 2 - 82, tube, PUT_COPY);
        t += 6;
        tone(t * 55, 2);
    }
}

}  // namespace

void scene_toothbrush(int16_t x0, int16_t y0, int16_t scene_colour) {
    const int16_t h = handle_colour(scene_colour);
    bool built = build_stages(problems, [&](int16_t stage) {
        switch (stage) {
            case 1:
                draw_handle(x0, y0, h);
                break;
            case 2:
                brush_handle(x0, y0, BLACK);
                bristle_row(x0 + 41, y0 - 47, 1, LIGHTCYAN);
                break;
            case 3:
                bristle_row(x0 + 39, y0 - 44, 2, WHITE);
                break;
            case 4:
                draw_tube_neck(x0, y0);
                break;
            case 5:
                draw_tube(x0, y0);
                break;
            case 6:
                draw_paste(x0, y0);
                break;
            default:
                break;
        }
    });
    if (!built) return;
    platform::delay_ms(500);
    SceneBuffer ribbon(x0 + 40, y0 - 65, x0 + 53, y0 - 62);
    SceneBuffer tube(x0 + 40, y0 - 100, x0 + 130, y0 - 60);
    squeeze_tube(x0, y0, tube.get(), ribbon.get());
}
