// The cake of the counting objects: eaten with fourteen munches.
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

// Records the sounds of one cake being eaten and compares them, in order and length, with a list
// built from fourteen bite positions. Recording starts after the drawing, so only the eating
// counts.
class Cake : public testing_support::ObjectsScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, Cake, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Cake, TheCakeIsEatenWithFourteenMunches) {
    draw_cake(81, 60);
    listen();
    eat_cake(81, 60);
    const int bite_x[14] = {7, 9, 19, 30, 32, 22, 7, 20, 30, 32, 7, 7, 17, 27};
    Heard expected;
    // Three fixed notes, then a tone from the bite's x. The halving drops the remainder before
    // multiplying: 7 gives 3 x 55 = 165, 19 gives 9 x 55 = 495.
    for (int bx : bite_x)
        for (auto h : Heard{{note(22), 36},
                            {note(20), 36},
                            {note(30), 36},
                            {static_cast<uint32_t>(bx / 2 * 55), 55}})
            expected.push_back(h);
    EXPECT_EQ(heard(), expected);
}

}  // namespace
