// Scene 10: a snowman with hat and scarf in the scene colour on snow drifts.
// At the end snow falls around him, the same snowfall in every game.
#include "construct/scene_kit.h"
#include "construct/scenes.h"
#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/arc.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace {

constexpr int16_t stages = 9;

// The snowfall's tables: slots 1 to 60, x 0 marking a free slot.
constexpr int16_t flake_slots = 60;
constexpr int16_t flakes_falling = 25;
constexpr uint16_t snowfall_seed = 2;

// The strokes that follow continue from the pen in another colour.
void pen_colour_to(int16_t colour) {
    pen_to(pen_x, pen_y, colour);
}

// Twigs are yellow, but light cyan in the CGA palette the scene uses.
int16_t twig_colour() {
    return graph_driver == 1 ? LIGHTCYAN : YELLOW;
}

void snow_drifts(int16_t y) {
    for (int16_t x = 0; x < 300; x += 19)
        object_strokes(x, y - 1, WHITE, "nr19u1nr17r5u1nr9e1r3r2u1r1");
    for (int16_t x = 10; x <= 300; x += 11) object_strokes(x, y - 1, WHITE, "nr9u1nr7e1nr3u1nr2e1");
}

// A white ball: its outline, then filled from (fill_x, y).
void draw_ball(int16_t x, int16_t y, int16_t radius, double start, double end, double aspect,
               int16_t fill_x) {
    arc(x, y, radius, WHITE, start, end, aspect);
    object_fill(fill_x, y, WHITE, WHITE);
}

// A small black disc: a button, an eye or the nose.
void draw_dot(int16_t x, int16_t y) {
    arc(x, y, 2, BLACK, 0, 0, 1.0);
    object_fill(x, y, BLACK, BLACK);
}

void draw_hat(int16_t x0, int16_t y0, int16_t colour) {
    object_strokes(x0 - 8, y0 - 90, colour,
                   "m+21,+2r2e1r2e1r1e1u1h1l1h1l2h1l3u4e1u3e1u2e1u2e1u1h1l2h1l2");
    draw_macro("h1l5h1l6g1l4g1l2d4f1d4f1d5l5g1l3g1d1f2r1f1r1f1r5");
    object_fill(x0 - 3, y0 - 93, colour, colour);
    object_strokes(x0 - 10, y0 - 96, BLACK,
                   "nu5f1r2f1r3f1r12e1r2u5 l1g1l11h1l4h1l2h1bu10nh1r2f1r7f1r8e1r3");
    object_fill(x0, y0 - 96, LIGHTCYAN, BLACK);  // the band
}

void draw_scarf(int16_t x0, int16_t y0, int16_t colour) {
    object_strokes(x0 - 17, y0 - 72, colour,
                   "r2f1r4f1r7f1r7e1r3e1r2e2r2f2d2r2f2 bg3h2l2h1l2g1l3g1l10h1l6h1");
    draw_macro("l4h1l2u1e1h1u1 br45bd39e2u2f2e1u1");
    arc(x0 + 18, y0 - 38, 30, colour, 0, 1.5, 2.0);
    arc(x0 + 16, y0 - 30, 36, colour, 0.1, 1.5, 3.0);
    object_fill(x0, y0 - 67, colour, colour);
}

void draw_arms(int16_t x0, int16_t y0) {
    const int16_t twig = twig_colour();
    object_strokes(x0 - 19, y0 - 52, BLACK, "nm-4,-8br2nm-5,-10l1");
    pen_colour_to(twig);
    draw_macro("m-6,-12nd1nl1nh4m-4,-3nm+3,-9m-2,-5nm-3,-9nh5");
    object_strokes(x0 + 26, y0 - 66, twig, "nm+3,-9d1nm+2,-7ne4r1e4r2e2");
}

void draw_buttons(int16_t x0, int16_t y0) {
    draw_dot(x0 + 5, y0 - 60);
    draw_dot(x0 + 8, y0 - 50);
    draw_dot(x0 + 6, y0 - 40);
}

void draw_face(int16_t x0, int16_t y0) {
    draw_dot(x0 - 6, y0 - 84);
    draw_dot(x0 + 8, y0 - 83);
    draw_dot(x0 + 1, y0 - 78);
    object_strokes(x0 - 8, y0 - 75, BLACK, "r2m+6,+2r3m+5,-2f1m-7,+3l3m-7,-2u2");  // the mouth
    object_strokes(x0 - 7, y0 - 74, twig_colour(), "nr2f1r4d1r5be1r1be1r1");
}

// A snowflake: a ring of eight small marks about (x, y). A white one chimes.
void flake(int16_t x, int16_t y, int16_t colour) {
    object_strokes(x, y, colour, "nu0bu2nu1br2ne0bd2nr1bd2nf0bl2nd1bl2ng0bu2nl1bu2nh0");
    if (colour == WHITE) play_macro(y % 2 == 0 ? "mbl64n75n80p32" : "mbl64n84p32");
}

struct Snowfall {
    int16_t flake_x[flake_slots + 1] = {};
    int16_t flake_y[flake_slots + 1] = {};
    int16_t last = 0;  // the slot moved last, not moved twice running

    // One flake, picked at random among all sixty slots, falls 10 rows; after
    // y 86 or more it is gone. Most picks find a free slot and move nothing.
    // A pick of the slot moved last is drawn again and checked like the first:
    // moving a free slot would put a flake at x 0 that nothing ever erases.
    void move_flake() {
        int16_t k;
        do {
            k = random_between(1, flake_slots);
            if (flake_x[k] == 0) return;
        } while (k == last);
        last = k;
        flake(flake_x[k], flake_y[k], BLACK);
        if (flake_y[k] < 86) {
            flake_y[k] += 10;
            flake(flake_x[k], flake_y[k], WHITE);
        } else {
            flake_x[k] = 0;
            flake_y[k] = 0;
        }
    }
};

// Flakes appear left of the snowman at odd x from 11 to 109, or right of him
// at 210 to 310, and drift down. The generator is seeded the same every time
// for it, and from the clock again afterwards.
void snowfall() {
    Snowfall snow;
    random_seed(snowfall_seed);
    for (int16_t i = 1; i <= flakes_falling; ++i) {
        int16_t x = random_between(10, 110);
        if (x % 2 == 0) x += 200;
        int16_t y = random_between(4, 79);
        snow.flake_x[i] = x;
        snow.flake_y[i] = y;
        flake(x, y, WHITE);
        for (int n = 0; n < 3; ++n) snow.move_flake();
        platform::delay_ms(200);
    }
    snow.move_flake();
    random_seed_from_clock();
}

}  // namespace

void scene_snowman(int16_t x0, int16_t y0, int16_t scene_colour) {
    bool built = build_stages(stages, [&](int16_t stage) {
        switch (stage) {
            case 1:
                snow_drifts(y0);
                break;
            case 2:
                draw_ball(x0, y0 - 19, 30, 5.4, 4.0, 0.8, x0);
                break;
            case 3:
                draw_ball(x0 - 1, y0 - 53, 24, 0, 0, 0.8, x0 - 3);
                break;
            case 4:
                draw_ball(x0 - 1, y0 - 81, 18, 0, 0, 0.9, x0 - 1);
                break;
            case 5:
                draw_hat(x0, y0, scene_colour);
                break;
            case 6:
                draw_scarf(x0, y0, scene_colour);
                break;
            case 7:
                draw_arms(x0, y0);
                break;
            case 8:
                draw_buttons(x0, y0);
                break;
            default:
                draw_face(x0, y0);
                break;
        }
    });
    if (!built) return;
    platform::delay_ms(700);
    snowfall();
}
