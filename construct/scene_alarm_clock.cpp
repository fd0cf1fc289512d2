// Scene 3: an alarm clock on two feet with two bells and a winding key; its
// body takes the scene colour. At the end the seconds hand runs up to twelve
// and the bells ring.
#include <cmath>

#include "construct/scene_kit.h"
#include "construct/scenes.h"
#include "depot/crate.h"
#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/arc.h"
#include "toolkit/canvas.h"
#include "toolkit/macros.h"
#include "toolkit/sound.h"

namespace {

constexpr int16_t hour_count = 12;
// The hour numbers in the order they are drawn, and where (from the anchor).
constexpr int16_t hour_numbers[hour_count] = {12, 6, 9, 3, 2, 1, 10, 11, 4, 5, 8, 7};
constexpr int16_t hour_number_at[hour_count][2] = {{-7, -78}, {-5, -16}, {-36, -47}, {26, -47},
                                                   {23, -61}, {13, -73}, {-34, -62}, {-23, -73},
                                                   {21, -33}, {11, -21}, {-32, -33}, {-22, -21}};

// One step of the seconds hand and of the hour marks around the face: a
// twelfth of a turn, in radians.
constexpr double twelfth = 0.52;

// A point at radius r and angle h around (cx, cy), truncated toward zero.
int16_t around_x(int16_t cx, int16_t r, double h) {
    return static_cast<int16_t>(cx + static_cast<int16_t>(-r * std::sin(h)));
}
int16_t around_y(int16_t cy, int16_t r, double h) {
    return static_cast<int16_t>(cy + static_cast<int16_t>(-r * std::cos(h)));
}

void draw_alarm_clock_stage(int16_t s, int16_t x0, int16_t y0, int16_t k) {
    switch (s) {
        case 1:  // rim
            arc(x0, y0 - 50, 42, k, 0, 0, 1.0);
            arc(x0, y0 - 50, 39, k, 0, 0, 1.0);
            object_fill(x0 - 41, y0 - 50, k, k);
            break;
        case 2:  // left foot
            arc(x0 - 44, y0 - 7, 7, k, 1.6, 0.3, 1.0);
            draw_macro("bu7nl2e2u1e1u2e1u16br18bd22g5l1g1l2g1l6");
            object_fill(x0 - 44, y0 - 8, k, k);
            arc(x0 - 44, y0 - 7, 7, BLACK, 5.4, 4.3, 1.0);
            break;
        case 3:  // right foot
            arc(x0 + 44, y0 - 7, 7, k, 2.8, 1.5, 1.0);
            draw_macro("bu7h2u1h1u2h1u16bl18bd22f5r1f1r2f1r6");
            object_fill(x0 + 44, y0 - 8, k, k);
            arc(x0 + 44, y0 - 7, 7, BLACK, 5.4, 4.3, 1.0);
            break;
        case 4:  // shadow under the rim, hub and the hands at nine o'clock
            arc(x0, y0 - 50, 43, BLACK, 3.5, 0, 1.0);
            arc(x0, y0 - 50, 2, WHITE, 0, 0, 1.0);
            arc(x0, y0 - 50, 3, WHITE, 0, 0, 1.0);
            // The long hand up to twelve, then the short one to nine.
            object_strokes(x0 - 2, y0 - 52, WHITE, "br1u10e1u3d3f1d10l2bg1bl1l9g1l1r1f1r9u2");
            object_fill(x0, y0 - 55, WHITE, WHITE);
            object_fill(x0 - 6, y0 - 50, WHITE, WHITE);
            break;
        case 5: {  // hour marks and the seconds dial
            double h = 5.74;
            for (int16_t i = 0; i < hour_count; ++i, h -= twelfth)
                object_strokes(around_x(x0, 20, h), around_y(y0 - 51, 20, h), YELLOW, "f1g1h1e1");
            arc(x0, y0 - 32, 7, LIGHTRED, 0, 0, 1.0);
            object_strokes(x0, y0 - 30, BLACK, "e1h1g1f1");
            break;
        }
        case 6:  // left bell
            object_strokes(x0 - 32, y0 - 78, k, "ne2h1ne2h1");
            set_colour(YELLOW);
            draw_macro("ng10ne10 bh9");
            set_colour(k);
            draw_macro("ne2h1ne2");
            arc(x0 - 32, y0 - 78, 15, YELLOW, 0.97, 3.75, 1.0);
            object_fill(x0 - 40, y0 - 86, YELLOW, YELLOW);
            break;
        case 7:  // right bell
            object_strokes(x0 + 32, y0 - 78, k, "nh2e1nh2e1");
            set_colour(YELLOW);
            draw_macro("nf10nh10 be9");
            set_colour(k);
            draw_macro("nh2e1h2");
            arc(x0 + 32, y0 - 78, 15, YELLOW, 5.7, 2.1, 1.0);
            object_fill(x0 + 40, y0 - 86, YELLOW, YELLOW);
            break;
        case 8:  // hour numbers
            for (int16_t i = 0; i < hour_count; ++i)
                draw_number(hour_numbers[i], x0 + hour_number_at[i][0], y0 + hour_number_at[i][1],
                            LIGHTRED);
            break;
        case 9:  // winding key
            box(x0 - 3, y0 - 98, x0 + 3, y0 - 93, YELLOW, 1, 0);
            object_strokes(x0 + 3, y0 - 93, YELLOW, "u7nr5nl12bu14bl2l3");
            arc(x0 - 9, y0 - 109, 9, YELLOW, 0.6, 4.7, 1.0);
            arc(x0 + 9, y0 - 109, 9, YELLOW, 4.6, 2.5, 1.0);
            arc(x0 - 9, y0 - 109, 4, YELLOW, 0, 0, 1.0);
            arc(x0 + 9, y0 - 109, 4, YELLOW, 0, 0, 1.0);
            object_fill(x0, y0 - 110, YELLOW, YELLOW);
            break;
        default:
            break;
    }
}

// The seconds hand ticks round to twelve, then both bells ring.
void alarm_clock_finale(int16_t x0, int16_t y0) {
    SceneBuffer a(x0 - 47, y0 - 93, x0 - 24, y0 - 70);
    SceneBuffer b(x0 + 24, y0 - 93, x0 + 47, y0 - 70);
    area_save(x0 - 7, y0 - 39, x0 + 7, y0 - 25, a.get());  // the dial without a hand

    double h = 2.1;
    for (int step = 1; step <= 5; ++step, h -= twelfth) {
        box(around_x(x0, 6, h), around_y(y0 - 32, 6, h), x0, y0 - 32, YELLOW, 13, 0);
        if (step < 5) {
            play_macro("mfl18n50p2n45p32");
            area_restore(x0 - 7, y0 - 39, a.get(), PUT_COPY);
        }
    }
    play_macro("mfl18n50p2n45p32");
    platform::delay_ms(300);

    area_save(x0 - 47, y0 - 93, x0 - 24, y0 - 70, a.get());
    area_save(x0 + 24, y0 - 93, x0 + 47, y0 - 70, b.get());
    for (int ring = 0; ring < 18; ++ring) {
        area_restore(x0 - 47, y0 - 93, a.get(), PUT_XOR);
        platform::delay_ms(10);
        area_restore(x0 + 24, y0 - 93, b.get(), PUT_XOR);
        play_macro("l64n40n47");
    }
    a.release();
    b.release();
}

}  // namespace

void scene_alarm_clock(int16_t x0, int16_t y0, int16_t scene_colour) {
    // Colour 2 would not stand out against the picture's palette: it becomes 1.
    const int16_t k = scene_colour == 2 ? 1 : scene_colour;
    if (!build_stages(9, [=](int16_t s) { draw_alarm_clock_stage(s, x0, y0, k); })) return;
    alarm_clock_finale(x0, y0);
}
