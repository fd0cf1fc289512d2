// A black screen for one picture at a time: what a drawing left on it and
// the logical rectangle it covers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

namespace testing_support {

class PicturesOnBlack : public testing::TestWithParam<pc::Adapter> {
   protected:
   protected:
    PicturesOnBlack() : pc(adapter_config(GetParam())) { display_init(); }
    std::vector<uint8_t> drawn(const std::function<void()>& draw) {
        box(0, 0, 319, 199, BLACK, 1, 0);
        draw();
        const pc::Screen& s = pc.machine.screen;
        std::vector<uint8_t> v;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) v.push_back(s.get(x, y));
        return v;
    }
    // Logical bounding box of the pixels not black: x1, y1, x2, y2.
    std::array<int, 4> extent() const {
        const pc::Screen& s = pc.machine.screen;
        const int sx = s.width() / 320;
        std::array<int, 4> e{999, 999, -1, -1};
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                if (s.get(x * sx, y) != 0) {
                    e[0] = std::min(e[0], x);
                    e[1] = std::min(e[1], y);
                    e[2] = std::max(e[2], x);
                    e[3] = std::max(e[3], y);
                }
        return e;
    }
    TestPc pc;
};

}  // namespace testing_support
