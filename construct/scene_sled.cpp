// Scene 5: a child on a sled at the top of a snowy hill. At the end the sled
// rides down to a bump, sticks there, and the child slides on alone.
#include "construct/scene_kit.h"
#include "construct/scenes.h"
#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/macros.h"
#include "toolkit/sound.h"

namespace {

// How far below its height at the bump the rider is after each step alone.
constexpr int16_t sled_path[15] = {0, 3, 6, 9, 14, 20, 26, 34, 30, 26, 35, 42, 38, 43, 49};

// The hat, scarf and the hat's brim: one closed shape in two strokes.
constexpr const char* hat_front = "r1e1r1e1r3f1r3f1r2f1r1f3d1f2r1f2d2g2l1h2u1h1u1h2l5g1l3";
constexpr const char* hat_back = "g1l2g1l3g1l3e3u1r3e1r3e1r4l3h1l2h1l2g1l3h3r5";

void hat_outline(int16_t x0, int16_t y0, int16_t colour) {
    object_strokes(x0 - 46, y0 - 94, colour, hat_front);
    draw_macro(hat_back);
}

void draw_sled_stage(int16_t k, int16_t x0, int16_t y0, int16_t coat, int16_t k5, void* runners,
                     void* rider) {
    switch (k) {
        case 1:  // the sled: the far runner, the near runner with its curl, deck and struts
            object_strokes(x0 - 50, y0 - 60, k5, "r36e2u2h1");
            object_strokes(x0 - 45, y0 - 70, k5, "r34d3l34u3br6nd9br11nd9br11nd9");
            object_strokes(x0 - 46, y0 - 59, k5, "r34e2u3h1");
            area_save(x0 - 50, y0 - 72, x0 - 9, y0 - 66, runners);
            break;
        case 2:  // the coat with its hood: legs along the deck (the toes stop where the
                 // rider's second image ends), face and crown, back
            object_strokes(x0 - 40, y0 - 73, coat, "r35u5l7m-10,-3u3r7e1u2e1h2u3h1h2l3g1l3g2");
            object_strokes(x0 - 27, y0 - 90, coat, "nu3l7g4d8g3d1");
            object_strokes(x0 - 41, y0 - 74, coat, "f1");
            object_fill(x0 - 27, y0 - 86, coat, coat);
            break;
        case 3:  // head, stocking cap and scarf; arm and mittens on the rope
            hat_outline(x0, y0, k5);
            object_fill(x0 - 46, y0 - 93, k5, k5);
            hat_outline(x0, y0, BLACK);
            object_strokes(x0 - 33, y0 - 84, BLACK, "d2f1d1f1m+8,+11u2e2r1nh2bf1");
            // The rope, twisted in two colours, from where the last stroke ended.
            object_strokes(pen_x, pen_y, LIGHTMAGENTA, "d3l1");
            object_strokes(pen_x, pen_y, YELLOW, "u3l1");
            object_strokes(pen_x, pen_y, LIGHTMAGENTA, "d3l1");
            object_strokes(pen_x, pen_y, YELLOW, "u2");
            draw_macro("bu23bl5c0f2r4ng3e1r2e2");
            object_fill(x0 - 20, y0 - 88, YELLOW, BLACK);
            object_strokes(x0 - 18, y0 - 90, BLACK, "");
            object_fill(x0 - 20, y0 - 95, k5, BLACK);
            object_strokes(x0 - 20, y0 - 97, WHITE, "l2e1r1");
            area_save(x0 - 50, y0 - 99, x0 + 2, y0 - 50, rider);
            break;
        case 4:  // the hill: a slope with a bump, closed along the bottom
            object_strokes(x0 - 60, y0 - 61, WHITE,
                           "m+100,+25e2u1e3r2e2r2f1d3f1d1f3d2m+80,+17m+46,+6m+20,+6");
            draw_macro("r2e2r12f1nl13r27f1r12nl319 d11l319u68");
            object_fill(x0, y0 + 6, WHITE, WHITE);
            break;
        case 5:
            object_strokes(0, y0 - 21, WHITE, "r172");
            object_fill(2, y0 - 14, WHITE, WHITE);
            break;
        case 6:
            object_fill(2, y0 - 24, WHITE, WHITE);
            break;
        default:
            break;
    }
}

// Rider and sled move 12 right and 3 down a step, with a rising tone.
void ride_to_bump(int16_t x0, int16_t y0, void* rider, int16_t& speed) {
    for (int16_t d = 0; d <= 36; d += 12) {
        area_restore(x0 + d - 50, y0 + d / 4 - 99, rider, PUT_XOR);
        area_restore(x0 + d - 38, y0 + d / 4 - 96, rider, PUT_XOR);
        speed += 2;
        tone(static_cast<uint16_t>(speed * 5), 3);
    }
}

void slide_alone(int16_t x0, int16_t y0, void* rider, int16_t& speed) {
    int16_t k = 0;
    for (int16_t d = 0; d <= 156; d += 12) {
        area_restore(x0 + d - 2, y0 + sled_path[k] - 86, rider, PUT_XOR);
        ++k;
        area_restore(x0 + d + 10, y0 + sled_path[k] - 86, rider, PUT_XOR);
        speed += 2;
        tone(static_cast<uint16_t>(speed * 5), 3);
        if (sled_path[k] == 34 || sled_path[k] == 42 || sled_path[k] == 49) play_macro("mbl32n40");
    }
}

void sled_finale(int16_t x0, int16_t y0, void* runners, void* rider) {
    platform::delay_ms(500);
    int16_t speed = 40;
    ride_to_bump(x0, y0, rider, speed);
    play_macro("l18n40p32");
    // The sled stays at the bump: the rider is taken again without it.
    area_restore(x0 - 2, y0 - 60, runners, PUT_XOR);
    area_save(x0 - 2, y0 - 86, x0 + 43, y0 - 54, rider);
    area_restore(x0 - 2, y0 - 60, runners, PUT_XOR);
    slide_alone(x0, y0, rider, speed);
}

}  // namespace

void scene_sled(int16_t x0, int16_t y0, int16_t scene_colour) {
    const int16_t k5 = (scene_colour == LIGHTRED || scene_colour == RED) ? LIGHTCYAN : LIGHTRED;
    SceneBuffer runners(x0 - 50, y0 - 72, x0 - 9, y0 - 66);
    SceneBuffer rider(x0 - 50, y0 - 99, x0 + 2, y0 - 50);
    if (!build_stages(6, [&](int16_t k) {
            draw_sled_stage(k, x0, y0, scene_colour, k5, runners.get(), rider.get());
        }))
        return;
    sled_finale(x0, y0, runners.get(), rider.get());
    rider.release();
    runners.release();
}
