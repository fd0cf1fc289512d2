// A screen for the counting objects: graphics open on the adapter of the
// test with the random seed and play state fixed, the points a picture lit,
// and what the speaker played; the grab picture's buffer given back at the end.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "equation/equation_game.h"
#include "equation/objects.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace testing_support {

// The colours a problem's objects can take: random_object_colour's nine, or 2 on a CGA.
inline std::vector<int16_t> object_colours() {
    if (graph_driver == 1) return {2};
    return {GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY, LIGHTBLUE, LIGHTRED, LIGHTMAGENTA};
}

// The sounds, as (hertz, milliseconds), silences as 0.
using Heard = std::vector<std::pair<uint32_t, uint64_t>>;

class ObjectsScreen : public testing::TestWithParam<pc::Adapter> {
   protected:
    ObjectsScreen() : pc(adapter_config(GetParam())) {
        display_init();
        random_seed(11);
        sound_on = 1;
        middle_y = 0;
        play_octave = 4;
        play_tempo = 120;
        play_length = 1;
        play_mode = 'N';
    }
    ~ObjectsScreen() override {
        area_free(object_buffer);
        object_buffer = nullptr;
    }

    void clear() { box(0, 0, 319, 199, BLACK, 1, 0); }

    int pixel(int x, int y) const { return pc.machine.screen.get(x * scale_x, y); }

    // Logical points off the area (absolute coordinates) that are not black.
    std::vector<std::pair<int, int>> lit_outside(int x0, int y0, int x1, int y1) const {
        std::vector<std::pair<int, int>> lit;
        const auto& s = pc.machine.screen;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                const int lx = x / scale_x;
                if (lx >= x0 && lx <= x1 && y >= y0 && y <= y1) continue;
                if (s.get(x, y)) lit.push_back({lx, y});
            }
        return lit;
    }
    int lit_inside(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = std::max(y0, 0); y <= std::min(y1, 199); ++y)
            for (int x = std::max(x0, 0) * scale_x; x < (std::min(x1, 319) + 1) * scale_x; ++x)
                n += pc.machine.screen.get(x, y) != 0;
        return n;
    }
    std::vector<uint8_t> region(int x0, int y0, int x1, int y1) const {
        std::vector<uint8_t> v;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0 * scale_x; x < (x1 + 1) * scale_x; ++x)
                v.push_back(pc.machine.screen.get(x, y));
        return v;
    }

    // The speaker as (hertz, milliseconds) from now on, silences as 0 hertz;
    // changes that last no time are left out.
    void listen() {
        pc.host.clear_sound_changes();
        listen_from = pc.host.now_ms();
    }
    std::vector<std::pair<uint32_t, uint64_t>> heard() {
        std::vector<std::pair<uint32_t, uint64_t>> out;
        const auto& changes = pc.host.sound_changes();
        uint64_t at = listen_from;
        uint32_t hz = 0;
        auto close = [&](uint64_t until) {
            if (until > at) out.push_back({hz, until - at});
            at = until;
        };
        for (const auto& c : changes) {
            close(c.at_ms);
            hz = c.hz;
        }
        close(pc.host.now_ms());
        return out;
    }
    static uint32_t note(int n) { return note_frequency[n - 1]; }

    TestPc pc;
    uint64_t listen_from = 0;
};

}  // namespace testing_support
