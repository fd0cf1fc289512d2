// A screen for the PATTERNS pictures: graphics open on the adapter of the
// test with the random seed and play state fixed, where a picture's lit points
// lie, the screen and the tones heard; every area buffer given back at the end.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "equation/equation_game.h"
#include "patterns/pattern_pictures.h"
#include "patterns/patterns_game.h"
#include "support/sound_state.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/utils.h"

namespace testing_support {

// The raw colours a kind can take: random_object_colour's nine, or 2 on a CGA.
inline std::vector<int16_t> kind_colours() {
    if (graph_driver == 1) return {2};
    return {2, 3, 4, 5, 6, 7, 9, 12, 13};
}

class PatternPicturesScreen : public testing::TestWithParam<pc::Adapter> {
   protected:
    PatternPicturesScreen() : pc(adapter_config(GetParam())) {
        display_init();
        random_seed(5);
        testing_support::reset_sound_state();
        middle_y = 0;
        clear();
    }
    ~PatternPicturesScreen() override { EXPECT_EQ(area_buffers_live().size(), buffers_before); }

    void clear() { box(0, 0, 319, 199, BLACK, 1, 0); }
    int pixel(int x, int y) const { return pc.machine.screen.get(x * scale_x, y); }

    struct Extent {
        int x0 = 1000, y0 = 1000, x1 = -1, y1 = -1, lit = 0;
    };
    // Where the lit points are, in logical units.
    Extent lit_extent() const {
        Extent e;
        const auto& s = pc.machine.screen;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (s.get(x, y)) {
                    const int lx = x / scale_x;
                    e.x0 = std::min(e.x0, lx), e.x1 = std::max(e.x1, lx);
                    e.y0 = std::min(e.y0, y), e.y1 = std::max(e.y1, y);
                    ++e.lit;
                }
        return e;
    }
    std::vector<uint8_t> screen() const {
        const auto& s = pc.machine.screen;
        std::vector<uint8_t> v;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) v.push_back(s.get(x, y));
        return v;
    }
    std::vector<uint32_t> tones() const {
        std::vector<uint32_t> out;
        for (const auto& c : pc.host.sound_changes())
            if (c.hz) out.push_back(c.hz);
        return out;
    }

    TestPc pc;
    // Buffers other tests left held when their program ended inside a routine.
    const size_t buffers_before = area_buffers_live().size();

    // A point a part of a picture drawn at (100, 30) starts from, lit in the part's colour.
    struct Part {
        const char* what;
        void (*draw)(int16_t, int16_t);
        int dx, dy;
        int16_t colour;
    };
};

}  // namespace testing_support
