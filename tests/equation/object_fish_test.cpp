// The fish of the counting objects: the rightmost swims first, crossing no other.
#include <gtest/gtest.h>

#include <cstdint>

#include "equation/objects.h"
#include "support/objects_screen.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::Heard;
using testing_support::object_colours;

namespace {

// Sends the fish of a row off from right to left, checking after each that those still waiting are
// untouched and that nothing is left to their right.
class Fish : public testing_support::ObjectsScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, Fish, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Fish, TheRightmostFishSwimsFirstAndCrossesNoOther) {
    const int16_t row[] = {48, 116, 184, 252};
    const int16_t colour = object_colours().back();
    for (int16_t x : row) draw_fish(x, 75, colour);
    // Stops at 1 because the check needs a left neighbour, so the fish at 48 stays.
    for (int i = 3; i > 0; --i) {
        const auto swimming = row[i], next = row[i - 1];
        // The waiting side ends 21 columns past the neighbour's x: with 184 next, 0 to 205 must
        // stay and 206 to 319 must be empty.
        const auto standing = region(0, 0, next + 21, 199);
        swim_fish(swimming, 75, colour);
        EXPECT_EQ(region(0, 0, next + 21, 199), standing) << "fish " << i;
        EXPECT_EQ(lit_inside(next + 22, 0, 319, 199), 0) << "fish " << i;
    }
}

}  // namespace
