// The bee of the counting objects: the leftmost flies first, crossing no other.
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

// Flies the bees of a row from left to right and after each flight compares the screen on both
// sides of the next bee's x. The order matters: each flight must leave everything to its left
// empty.
class Bee : public testing_support::ObjectsScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, Bee, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Bee, TheLeftmostBeeFliesFirstAndCrossesNoOther) {
    const int16_t row[] = {30, 100, 170, 240};
    for (int16_t x : row) draw_bee(x, 40);
    for (int i = 0; i < 3; ++i) {
        // For the first bee this is x 100 to 319, taken before it flies.
        const auto standing = region(row[i + 1], 0, 319, 199);
        fly_bee(row[i], 40);
        EXPECT_EQ(region(row[i + 1], 0, 319, 199), standing) << "bee " << i;
        EXPECT_EQ(lit_inside(0, 0, row[i + 1] - 1, 199), 0) << "bee " << i;
    }
}

}  // namespace
