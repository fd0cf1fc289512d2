// The snake of the counting objects: its rattle shakes and comes back home.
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

class Snake : public testing_support::ObjectsScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, Snake, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Snake, TheRattleShakesAndComesBackWhereItStarted) {
    const int16_t x = 74, y = 98, colour = object_colours().back();
    draw_coil(x, y, WHITE, colour);
    // The rattle at every speaker start; the clicks are the last 36 of them.
    std::vector<std::vector<uint8_t>> seen;
    pc.host.on_sound([&](uint64_t, uint32_t hz) {
        if (hz) seen.push_back(region(x - 11, y - 41, x, y - 27));
    });
    raise_snake(x, y, WHITE, colour);
    pc.host.on_sound(nullptr);
    ASSERT_GE(seen.size(), 36u);
    const std::vector<std::vector<uint8_t>> clicks(seen.end() - 36, seen.end());
    const auto home = region(x - 11, y - 41, x, y - 27);
    EXPECT_EQ(clicks[0], home);
    // Home shifted one pixel to the left.
    const int w = 12 * scale_x;
    std::vector<uint8_t> left(home.size(), 0);
    for (size_t i = 0; i < home.size(); ++i)
        if ((i % w) + scale_x < static_cast<size_t>(w)) left[i] = home[i + scale_x];
    EXPECT_NE(left, home);
    // Four clicks, then twice: eight shakes, a click, six shakes, a click.
    std::vector<bool> shifted(4, false);
    for (int round = 0; round < 2; ++round)
        for (int shakes : {8, 6}) {
            for (int s = 0; s < shakes; ++s) shifted.push_back(s % 2 == 1);
            shifted.push_back(false);
        }
    for (size_t i = 0; i < clicks.size(); ++i)
        EXPECT_EQ(clicks[i], shifted[i] ? left : home) << "click " << i;
}

}  // namespace
