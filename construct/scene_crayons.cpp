// Scene 6: two children's drawings (an apple and a house) on sheets of paper,
// and three crayons. At the end the red crayon rises, colours in the apple
// and lies down again.
#include "construct/scene_kit.h"
#include "construct/scenes.h"
#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/macros.h"
#include "toolkit/sound.h"

namespace {

// The red crayon's offset from its resting place at each step of its flight,
// dx to the right and dy upwards.
struct Offset {
    int16_t dx, dy;
};
constexpr Offset crayon_path[16] = {
    {8, 12},   {10, 22},  {-1, 28}, {-11, 34}, {-18, 36}, {-28, 35}, {-28, 28}, {-22, 42},
    {-18, 30}, {-12, 40}, {-8, 30}, {-4, 36},  {4, 40},   {10, 31},  {17, 22},  {8, 12}};

// A crayon body with its point to the left, from the top of its blunt end.
constexpr const char* crayon_body = "r30d7l30u1m-4,-2u1m+4,-3";

// What the tip draws at steps 7 to 12: the stroke's start (dy below the
// crayon's top), the stroke, and where the colour is poured.
struct TipStroke {
    int16_t from_y;
    const char* stroke;
    int16_t fill_y;
};
constexpr TipStroke tip_strokes[6] = {{-17, "nd2nu6", -17}, {-11, "d12", -10}, {-9, "u16", -12},
                                      {-15, "d16", -12},    {-22, "d13", -12}, {-10, "f1d1f1", -8}};

void crayon(int16_t x, int16_t y, int16_t colour) {
    object_strokes(x, y, colour, crayon_body);
}

void draw_crayons_stage(int16_t k, int16_t x0, int16_t y0) {
    switch (k) {
        case 1:  // the first sheet
            object_strokes(x0 - 30, y0 - 26, WHITE, "nm+90,-18m-50,-30m+70,-14 M+70,+26");
            break;
        case 2:  // an apple with its leaf and stalk; each stroke of the crayon's tip
                 // in the finale spans it from edge to edge
            object_strokes(x0 + 5, y0 - 44, LIGHTRED,
                           "h1h1h2h2h2h2l4g1l6g2g2g1g1g1d1f1f1f2r4f2r12e2e2e1r1");
            object_strokes(x0 - 16, y0 - 54, LIGHTGREEN, "u1h2l4g1f2r4e1");
            object_strokes(x0 - 15, y0 - 54, YELLOW, "u3e2");
            break;
        case 3:  // the second sheet, behind the first
            object_strokes(x0 - 26, y0 - 66, WHITE, "h14m+88,-4 M+36,+28m-50,+3");
            break;
        case 4:  // a house with a door and a window, and its roof line
            object_strokes(x0 + 24, y0 - 58, LIGHTRED, "u6r5d6r6u15bm-29,+1d14r18");
            draw_macro("bm-13,-9r5d4l5u4");
            object_strokes(x0 + 2, y0 - 70, LIGHTGREEN, "m+14,-7m+23,+4");
            break;
        case 5:  // the red crayon in its paper wrapper
            crayon(x0 + 13, y0 - 16, LIGHTRED);
            object_fill(x0 + 16, y0 - 13, LIGHTRED, LIGHTRED);
            box(x0 + 18, y0 - 16, x0 + 38, y0 - 9, LIGHTGRAY, 1, 0);
            box(x0 + 18, y0 - 17, x0 + 38, y0 - 8, BLACK, 0, 0);
            break;
        case 6:  // the green crayon
            crayon(x0 + 66, y0 - 24, LIGHTGREEN);
            object_fill(x0 + 66, y0 - 21, LIGHTGREEN, LIGHTGREEN);
            box(x0 + 71, y0 - 24, x0 + 91, y0 - 17, LIGHTGRAY, 1, 0);
            box(x0 + 71, y0 - 25, x0 + 91, y0 - 16, BLACK, 0, 0);
            break;
        case 7:  // the yellow crayon, slanted across
            object_strokes(x0 + 35, y0 - 26, YELLOW, "m+28,-10r3f2d3g2m-28,+10l3l3h1u1m+6,-6");
            object_fill(x0 + 45, y0 - 26, YELLOW, YELLOW);
            object_strokes(x0 + 40, y0 - 27, BLACK, "nh1r1f3d2g2br19bu15r1f3d2g2");
            object_fill(x0 + 45, y0 - 25, LIGHTGRAY, BLACK);
            break;
        default:
            break;
    }
}

void crayons_finale(int16_t x0, int16_t y0) {
    platform::delay_ms(700);
    SceneBuffer under(x0 + 8, y0 - 17, x0 + 43, y0 - 8);
    SceneBuffer red(x0 + 8, y0 - 17, x0 + 43, y0 - 8);
    area_save(x0 + 8, y0 - 17, x0 + 43, y0 - 8, red.get());
    area_restore(x0 + 8, y0 - 17, red.get(), PUT_XOR);
    for (int16_t step = 1; step <= 16; ++step) {
        const int16_t dx = crayon_path[step - 1].dx, dy = crayon_path[step - 1].dy;
        const int16_t px = x0 + dx + 8, py = y0 - 17 - dy;
        area_save(px, py, x0 + dx + 43, y0 - 8 - dy, under.get());
        area_restore(px, py, red.get(), PUT_COPY);
        tone(static_cast<uint16_t>(dy * 35), 2);
        if (step >= 7 && step <= 12) {
            const TipStroke& t = tip_strokes[step - 7];
            object_strokes(x0 + dx + 7, y0 + t.from_y - dy, LIGHTRED, t.stroke);
            object_fill(x0 + dx + 6, y0 + t.fill_y - dy, LIGHTRED, LIGHTRED);
        }
        platform::delay_ms(180);
        area_restore(px, py, under.get(), PUT_COPY);
    }
    area_restore(x0 + 8, y0 - 17, red.get(), PUT_COPY);
    platform::delay_ms(100);
    play_macro("l48n42");
}

}  // namespace

void scene_crayons(int16_t x0, int16_t y0) {
    if (!build_stages(7, [&](int16_t k) { draw_crayons_stage(k, x0, y0); })) return;
    crayons_finale(x0, y0);
}
