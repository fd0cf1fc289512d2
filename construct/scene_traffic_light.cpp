// Scene 4: a traffic light on a YELLOW pole, its GREEN housing outlined in
// LIGHTGREEN with three lamps under hoods and six visors. At the end the
// lights change while a bird hops across the road.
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

// Where the bird lands on each hop (absolute x) and how high it is then.
constexpr int16_t hop_count = 10;
constexpr int16_t hop_x[hop_count] = {18, 42, 70, 96, 145, 180, 216, 246, 278, 298};
constexpr int16_t hop_lift[hop_count] = {20, 0, 20, 0, 20, 0, 20, 0, 20, 0};
// A bird put at this x or further right is off the road: the hop only removes it.
constexpr int16_t hop_off_x = 290;

int16_t hop_index = 0;  // the hops done

// The housing has no GREEN fills on a CGA, where GREEN shows as LIGHTGREEN.
bool housing_filled() {
    return graph_driver != 1;
}

// One visor: side -2 on the housing's left edge, +2 on its right.
void lamp_visor(int16_t x, int16_t y, int16_t side) {
    if (side < 0) {
        arc(x, y, 10, LIGHTGREEN, 3.3, 4.7, 1.0);
        draw_macro("l10d1");
    } else {
        arc(x, y, 10, LIGHTGREEN, 4.72, 0, 1.0);
        draw_macro("r10");
    }
    if (housing_filled()) object_fill(x + side, y + 2, GREEN, LIGHTGREEN);
}

void draw_traffic_light_stage(int16_t k, int16_t x0, int16_t y0, void* housing) {
    switch (k) {
        case 1:  // pole
            box(x0 - 6, y0 - 49, x0 + 6, y0 - 1, LIGHTGREEN, 0, 0);
            box(x0 - 5, y0 - 48, x0 + 5, y0 - 1, YELLOW, 1, 0);
            break;
        case 2: {  // shading of the pole, and the housing
            pen_to(x0 + 5, y0 - 1, BLACK);
            for (int i = 0; i < 24; ++i) draw_macro("nu0bu2");
            SceneBuffer column(x0 + 5, y0 - 48, x0 + 5, y0 - 1);
            area_save(x0 + 5, y0 - 48, x0 + 5, y0 - 1, column.get());
            area_restore(x0 + 3, y0 - 48, column.get(), PUT_COPY);
            area_restore(x0, y0 - 48, column.get(), PUT_COPY);
            column.release();
            box(x0 - 15, y0 - 117, x0 + 15, y0 - 50, LIGHTGREEN, 0, 0);
            if (housing_filled()) object_fill(x0, y0 - 52, GREEN, LIGHTGREEN);
            break;
        }
        case 3:
            lamp_visor(x0 - 15, y0 - 72, -2);
            lamp_visor(x0 + 15, y0 - 92, +2);
            lamp_visor(x0 - 15, y0 - 112, -2);
            break;
        case 4:
            lamp_visor(x0 + 15, y0 - 72, +2);
            lamp_visor(x0 - 15, y0 - 92, -2);
            lamp_visor(x0 + 15, y0 - 112, +2);
            break;
        case 5:  // three dark lamps under their hoods
            for (int16_t i = 1; i <= 3; ++i) {
                int16_t y = y0 - 42 - 20 * i;
                arc(x0, y, 7, LIGHTGREEN, 0, 0, 1.0);
                object_fill(x0, y, BLACK, LIGHTGREEN);
                arc(x0, y, 10, LIGHTGREEN, 0, 3.1, 1.0);
            }
            area_save(x0 - 15, y0 - 115, x0 + 15, y0 - 50, housing);
            break;
        case 6:  // the green lamp lights
            object_fill(x0, y0 - 62, LIGHTGREEN, LIGHTGREEN);
            break;
        default:
            break;
    }
}

// The bird leaves its last place and, unless it has reached the far side,
// shows at the next one.
void bird_hop(int16_t y0, void* bird) {
    int16_t k = hop_index;
    if (k >= hop_count) return;
    if (k > 0) area_restore(hop_x[k - 1], y0 - hop_lift[k - 1] - 15, bird, PUT_XOR);
    if (hop_x[k] < hop_off_x) area_restore(hop_x[k], y0 - hop_lift[k] - 15, bird, PUT_XOR);
    play_macro("mbl64aa#cceeg");
    platform::delay_ms(100);
    hop_index = k + 1;
}

void hops(int16_t n, int16_t y0, void* bird) {
    for (int16_t i = 0; i < n; ++i) {
        bird_hop(y0, bird);
        platform::delay_ms(200);
    }
}

// All lamps dark again (unless first), then the lamp at y lit in colour.
void light(int16_t colour, int16_t x0, int16_t y0, int16_t y, void* housing, bool first) {
    if (!first) area_restore(x0 - 15, y0 - 115, housing, PUT_COPY);
    object_fill(x0, y, colour, LIGHTGREEN);
    play_macro("mbl64n70");
}

void traffic_light_finale(int16_t x0, int16_t y0, SceneBuffer& housing) {
    void* h = housing.get();
    const int16_t green_y = y0 - 62, yellow_y = y0 - 82, red_y = y0 - 102;
    platform::delay_ms(500);
    SceneBuffer bird(0, y0 - 15, 35, y0 - 1);
    hop_index = 0;

    object_strokes(10, y0 - 1, YELLOW, "nr2nl1u4");  // legs
    set_colour(LIGHTRED);
    draw_macro("e1r2e1r1e2u1e1r1");
    set_colour(YELLOW);
    draw_macro("r2h1l1");  // beak
    set_colour(LIGHTRED);
    draw_macro("u1h2l2d2");
    draw_macro("g1l2g1l1g2l1g1l3h1l2d1r4f2r2f2");
    play_macro("mbl64aa#cce");
    object_fill(10, y0 - 7, LIGHTRED, LIGHTRED);
    pen_to(17, y0 - 13, YELLOW);  // the eye
    area_save(0, y0 - 15, 35, y0 - 1, bird.get());
    platform::delay_ms(800);
    area_restore(0, y0 - 15, bird.get(), PUT_XOR);  // gone until the first hop

    light(LIGHTGREEN, x0, y0, green_y, h, true);
    hops(2, y0, bird.get());
    platform::delay_ms(200);
    light(YELLOW, x0, y0, yellow_y, h, false);
    hops(2, y0, bird.get());
    platform::delay_ms(600);
    light(LIGHTRED, x0, y0, red_y, h, false);
    platform::delay_ms(600);
    platform::delay_ms(1200);
    light(LIGHTGREEN, x0, y0, green_y, h, false);
    platform::delay_ms(600);
    hops(6, y0, bird.get());
    platform::delay_ms(600);
    light(YELLOW, x0, y0, yellow_y, h, false);
    platform::delay_ms(1000);
    light(LIGHTRED, x0, y0, red_y, h, false);
    platform::delay_ms(1000);
    bird.release();
    housing.release();
}

}  // namespace

void scene_traffic_light(int16_t x0, int16_t y0) {
    SceneBuffer housing(x0 - 15, y0 - 115, x0 + 15, y0 - 50);
    if (!build_stages(6, [&](int16_t k) { draw_traffic_light_stage(k, x0, y0, housing.get()); }))
        return;
    traffic_light_finale(x0, y0, housing);
}
