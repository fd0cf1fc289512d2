// The glass of milk of the counting objects, drunk down step by step.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "equation/objects.h"
#include "support/objects_screen.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::Heard;
using testing_support::object_colours;

namespace {

class Milk : public testing_support::ObjectsScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, Milk, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Milk, MilkIsDrunkDownWithNothingWhiteLeftAbove) {
    const int16_t x = 64, y = 73;
    // At every step the milk's top is at y + k + 10: no device pixel in the
    // glass above it is white. The straw sounds the step's tone (k x 55 Hz).
    std::vector<int> checked;
    pc.host.on_sound([&](uint64_t, uint32_t hz) {
        if (hz < 110 || hz > 24 * 55 || hz % 110 != 0) return;
        const int k = static_cast<int>(hz / 55);
        int white = 0;
        for (int yy = y - 14; yy < y + k + 10; ++yy)
            for (int xx = (x - 16) * scale_x; xx < (x + 20) * scale_x; ++xx)
                white += pc.machine.screen.get(xx, yy) == WHITE;
        EXPECT_EQ(white, 0) << "at k = " << k;
        checked.push_back(k);
    });
    draw_milk(x, y, object_colours().back());
    drink_milk(x, y, object_colours().back());
    pc.host.on_sound(nullptr);
    EXPECT_EQ(checked.size(), 12u);
    // What is left is a flat layer of milk, with the straw standing in it:
    // its top row has no gap between the walls.
    for (int xx = (x - 9) * scale_x; xx < (x + 10) * scale_x; ++xx)
        EXPECT_NE(pc.machine.screen.get(xx, y + 34), BLACK) << xx;
}

}  // namespace
