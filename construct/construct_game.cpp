// The CONSTRUCT game: twelve scenes in random order, each built one stage per
// solved problem and brought to life at the end.
#include "construct/scenes.h"
#include "equation/banner.h"
#include "equation/equation_game.h"
#include "equation/equation_practice.h"
#include "platform/timing.h"
#include "shell/games.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "toolkit/display.h"
#include "toolkit/lettering.h"
#include "toolkit/utils.h"

namespace {

constexpr int16_t scene_count = 12;
constexpr uint32_t pause_between_scenes_ms = 1500;

// One scene: the banner's CGA palette and band colour, the picture's anchor.
// The band colour is a slot, read when the scene starts.
struct SceneRow {
    int16_t palette;
    int16_t* line_colour;
    int16_t x0, y0;
};

const SceneRow scene_rows[scene_count] = {
    {1, &LIGHTGREEN, 80, 118}, {0, &LIGHTGREEN, 100, 85}, {0, &LIGHTGREEN, 150, 118},
    {0, &LIGHTCYAN, 130, 118}, {1, &LIGHTCYAN, 60, 110},  {0, &LIGHTGREEN, 130, 118},
    {0, &LIGHTGREEN, 140, 65}, {0, &LIGHTRED, 60, 108},   {1, &LIGHTCYAN, 60, 118},
    {1, &LIGHTCYAN, 160, 118}, {1, &LIGHTCYAN, 100, 81},  {1, &LIGHTCYAN, 120, 130},
};

void run_scene(int16_t number, int16_t x0, int16_t y0, int16_t colour) {
    switch (number) {
        case 1:
            scene_bunny(x0, y0);
            break;
        case 2:
            scene_camel(x0, y0, colour);
            break;
        case 3:
            scene_alarm_clock(x0, y0, colour);
            break;
        case 4:
            scene_traffic_light(x0, y0);
            break;
        case 5:
            scene_sled(x0, y0, colour);
            break;
        case 6:
            scene_crayons(x0, y0);
            break;
        case 7:
            scene_duck(x0, y0);
            break;
        case 8:
            scene_clothesline(x0, y0, colour);
            break;
        case 9:
            scene_skier(x0, y0, colour);
            break;
        case 10:
            scene_snowman(x0, y0, colour);
            break;
        case 11:
            scene_walrus(x0, y0, colour);
            break;
        case 12:
            scene_toothbrush(x0, y0, colour);
            break;
        default:
            break;
    }
}

}  // namespace

void construction_game() {
    if (top_number == 0) top_number = 10;
    if (operation == 0) operation = 3;
    outline_only = 0;
    for (int16_t i = 0; i <= 13; ++i) used_flags[i] = 0;

    for (int16_t shown = 1; shown <= scene_count; ++shown) {
        int16_t number = draw_unused(scene_count);
        if (number < 1) return;  // the table was cleared above: twelve draws always succeed
        int16_t scene_colour = random_object_colour();
        flush_keys();
        const SceneRow& row = scene_rows[number - 1];
        game_banner(row.palette, *row.line_colour);
        practice_scene = number;
        run_scene(number, row.x0, row.y0, scene_colour);
        if (abort_flag) return;
        platform::delay_ms(pause_between_scenes_ms);
    }
}
