// What tests of the CONSTRUCT game and its scenes start from: the program's
// state as the main loop hands it to the game, and the picture area as pixels.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "equation/equation.h"
#include "hosts/headless/headless_host.h"
#include "pc/screen.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "support/sound_state.h"
#include "toolkit/display.h"
#include "toolkit/lettering.h"
#include "toolkit/utils.h"

namespace testing_support {

// Graphics open, CONSTRUCT running with both operations up to 10, no stop,
// solid digits, the starting sound and play state, and hours of virtual time.
inline void start_construct(hosts::HeadlessHost& host, uint16_t seed) {
    display_init();
    random_seed(seed);
    last_draw = 99;
    eq_format = 1;
    operation = 3;
    top_number = 10;
    current_game = 2;
    abort_flag = 0;
    outline_only = 0;
    reset_sound_state();
    host.set_end_ms(6ull * 3600 * 1000);
}

// The device pixels of the screen's top rows, row by row.
inline std::vector<uint8_t> top_rows(const pc::Screen& s, int rows) {
    std::vector<uint8_t> v;
    v.reserve(static_cast<size_t>(rows * s.width()));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < s.width(); ++x) v.push_back(static_cast<uint8_t>(s.get(x, y)));
    return v;
}

}  // namespace testing_support
