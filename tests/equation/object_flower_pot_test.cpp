// The flower pot of the counting objects: the blossom's colour by the problem's.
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

// Grows a flower in each object colour of the adapter and reads two blossom pixels, which must be
// yellow or light red depending on how the colour's number compares with MAGENTA. Colours are
// cleared between flowers, so no blossom is read from an earlier one.
class FlowerPot : public testing_support::ObjectsScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, FlowerPot, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(FlowerPot, TheBlossomIsYellowForTheLighterColours) {
    for (int16_t colour : object_colours()) {
        SCOPED_TRACE(colour);
        clear();
        draw_flower_pot(86, 55);
        grow_flower(86, 55, colour);
        // MAGENTA itself falls on the red side.
        const int16_t blossom = colour > MAGENTA ? YELLOW : LIGHTRED;
        EXPECT_EQ(pixel(86 + 3, 55 - 14), blossom);
        EXPECT_EQ(pixel(86 + 7, 55 - 16), blossom);
    }
    if (graph_driver == 1) {
        // Object colour 2 is the MAGENTA slot itself: always red.
        EXPECT_EQ(MAGENTA, 2);
        // Nothing was cleared since the loop, so this reads the flower of its last colour.
        EXPECT_EQ(pixel(86 + 3, 55 - 14), LIGHTRED);
    } else {
        clear();
        draw_flower_pot(86, 55);
        grow_flower(86, 55, BROWN);
        EXPECT_EQ(pixel(86 + 3, 55 - 14), YELLOW);
    }
}

}  // namespace
