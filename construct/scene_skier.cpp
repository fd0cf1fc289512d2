// Scene 9: a skier in a jacket of the scene colour on a snow slope. The slope
// fills in band by band; at the end the skier runs down, jumps the bump and
// glides off to the right.
#include <optional>

#include "construct/scene_kit.h"
#include "construct/scenes.h"
#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/sound.h"

namespace {

constexpr int16_t stages = 8;

// The skier's height offset along the run, one entry a step (negative is
// higher): the jump over the bump.
constexpr int16_t ski_path[22] = {0,   0,   0,   0,   0,   0,  -2, -5, -7, -12, -15,
                                  -17, -18, -18, -15, -12, -9, -6, -3, -2, -2,  -2};

// The glide off the edge moves this absolute rectangle (its top and bottom
// relative to y0) 12 right and 3 down a time.
constexpr int16_t glide_x1 = 260, glide_x2 = 302, glide_top = 60, glide_bottom = 13;

// The strokes that follow continue from the pen in another colour.
void pen_colour_to(int16_t colour) {
    pen_to(pen_x, pen_y, colour);
}

void draw_skis(int16_t x0, int16_t y0) {
    object_strokes(x0 - 40, y0 - 83, LIGHTRED, "nm+28,+7u1m+28,+7r2e1l2e1r2");
}

void draw_suit(int16_t x0, int16_t y0) {
    object_strokes(x0 - 28, y0 - 82, LIGHTCYAN,
                   "nm+8,+2e3m+6,-4m-4,-6u1h1u3e5m+8,-2r2u3e2r1e1r3f2d2 l3g2d2");
    draw_macro("h1g1d1g1d1m-5,+3l2g1l2m+5,+9d2m-8,+3g1d1f1d1");
    object_fill(x0 - 23, y0 - 84, LIGHTCYAN, LIGHTCYAN);
}

void draw_jacket_and_face(int16_t x0, int16_t y0, int16_t jacket) {
    object_strokes(x0 - 15, y0 - 102, BLACK, "d1f1d1f1");
    pen_colour_to(WHITE);
    draw_macro("f1d1f2r1f1r1f1r1u1nl1u1l3e1l3e1l2e1l2e1r1nl2u1nl2");
    draw_macro("u1bu7c0f1r1f1");
    object_strokes(x0 - 15, y0 - 96, BLACK, "m-6,-3h2");
    object_fill(x0 - 18, y0 - 100, jacket, BLACK);
    object_strokes(x0 - 25, y0 - 85, BLACK, "f1r1bu10br18");
    pen_colour_to(LIGHTCYAN);
    draw_macro("r1d1l2d1nr2g1");
    pen_colour_to(LIGHTRED);
    draw_macro("m-25,+4r3nu2nd1");
    object_strokes(x0 - 5, y0 - 105, YELLOW, "nr1u1nr2u1nr4e1r1u1r2d1");
}

// The slope's outline: down to the right with a bump, closed at the bottom.
void draw_slope(int16_t x0, int16_t y0) {
    object_strokes(x0 - 60, y0 - 87, WHITE,
                   "m+100,+25m+24,+2r12f1d3f1d1f3d2m+78,+15m+100,+25d8l319u86");
}

// A band of snow: a line across the slope from its left edge, and the fill below it.
void fill_band(int16_t x0, int16_t y0, int16_t line_dy, const char* line, int16_t seed_dy) {
    object_strokes(x0 - 60, y0 - line_dy, WHITE, line);
    object_fill(x0, y0 - seed_dy, WHITE, WHITE);
}

void run_down(int16_t x0, int16_t y0, void* skier) {
    platform::delay_ms(400);
    int16_t k = 0, q = 30;
    for (int16_t d = 0; d <= 240; d += 12) {
        area_restore(x0 + d - 40, y0 + d / 4 - 113 + ski_path[k], skier, PUT_XOR);
        ++k;
        area_restore(x0 + d - 28, y0 + d / 4 - 110 + ski_path[k], skier, PUT_XOR);
        tone(q * 25 + 50, 3);
        q += 2;
        if (d == 216) play_macro("mbl64n40");  // the landing
    }
    // Off the edge: the picture around the skier moves on under it.
    for (int i = 0; i < 4; ++i) {
        area_save(glide_x1, y0 - glide_top, glide_x2, y0 - glide_bottom, skier);
        area_restore(glide_x1 + 12, y0 - glide_top + 3, skier, PUT_COPY);
        tone(q * 25 + 50, 3);
        q += 2;
    }
}

}  // namespace

void scene_skier(int16_t x0, int16_t y0, int16_t scene_colour) {
    std::optional<SceneBuffer> skier;
    bool built = build_stages(stages, [&](int16_t stage) {
        switch (stage) {
            case 1:
                draw_skis(x0, y0);
                break;
            case 2:
                draw_suit(x0, y0);
                break;
            case 3:
                draw_jacket_and_face(x0, y0, scene_colour);
                // Big enough for the skier and for the glide rectangle.
                skier.emplace(glide_x1, y0 - glide_top, glide_x2, y0 - glide_bottom);
                area_save(x0 - 40, y0 - 113, x0, y0 - 76, skier->get());
                break;
            case 4:
                draw_slope(x0, y0);
                break;
            case 5:
                fill_band(x0, y0, 21, "nr270", 12);
                break;
            case 6:
                fill_band(x0, y0, 42, "nr178", 24);
                break;
            case 7:
                fill_band(x0, y0, 63, "nr96", 44);
                break;
            default:
                object_fill(x0, y0 - 68, WHITE, WHITE);  // the slope is solid snow
                break;
        }
    });
    if (!built) return;
    run_down(x0, y0, skier->get());
}
