// The flag of the counting objects: the pole of a low flag, the cloth's colour
// for a brown problem, and the falling tones as it sinks.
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

class Flag : public testing_support::ObjectsScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, Flag, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Flag, ALowFlagHasAShorterPoleAndBothSinkIntoTheGround) {
    for (int16_t offset : {0, 20}) {
        SCOPED_TRACE(offset);
        clear();
        middle_y = offset;
        draw_flag(76, 10, object_colours().back());
        const int yf = 10 + offset;
        EXPECT_EQ(pixel(76 + 3, yf + 1), YELLOW);  // the ball
        EXPECT_EQ(pixel(76 + 3, yf + 4), graph_driver == 1 ? LIGHTRED : BROWN);
        EXPECT_EQ(pixel(76 + 3, yf + 5), BROWN);  // the top of the pole
        EXPECT_EQ(pixel(76 + 3, 117), BROWN);
        EXPECT_EQ(pixel(76 + 3, 118), BLACK);
        if (offset) {
            EXPECT_EQ(pixel(76 + 3, 10 + 5), BLACK);
        }
        lower_flag(76, 10);
        EXPECT_EQ(lit_inside(76 + 5, yf + 4, 76 + 45, 199), 0);
        EXPECT_EQ(pixel(76 + 3, 117), BROWN);
    }
}

// A CGA has no brown objects (they all take colour 2).
class FlagColours : public testing_support::ObjectsScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, FlagColours,
                         testing::Values(pc::Adapter::ega, pc::Adapter::tandy),
                         testing_support::adapter_name);

TEST_P(FlagColours, TheFlagIsRedForABrownProblem) {
    draw_flag(76, 10, BROWN);
    EXPECT_EQ(pixel(76 + 12, 10 + 12), LIGHTRED);
    clear();
    draw_flag(76, 10, GREEN);
    EXPECT_EQ(pixel(76 + 12, 10 + 12), GREEN);
}

TEST_P(Flag, TheFlagSinksWithFallingTones) {
    draw_flag(76, 10, object_colours().back());
    listen();
    lower_flag(76, 10);
    Heard expected;
    for (int top = 16; top <= 117; top += 2) {
        expected.push_back({static_cast<uint32_t>(5 * top + 600), 55});
        expected.push_back({0, 100});
    }
    EXPECT_EQ(heard(), expected);
}

}  // namespace
