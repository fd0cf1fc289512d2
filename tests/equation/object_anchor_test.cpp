// The anchor of the counting objects: it hangs at 85 wherever its chain starts.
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

// Draws the anchor by itself as a reference, then hanging on chains that start at two heights, and
// compares the anchor's own area pixel by pixel, once for each adapter.
class Anchor : public testing_support::ObjectsScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, Anchor, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Anchor, TheAnchorHangsAtEightyFiveWhereverItsChainStarts) {
    draw_anchor(66, 85);
    const auto alone = region(40, 84, 95, 117);
    for (int16_t chain : {0, 5}) {
        clear();
        draw_hanging_anchor(66, chain);
        EXPECT_EQ(region(40, 84, 95, 117), alone) << "chain from " << chain;
        // The compared area begins at row 84, so the chain's start needs this check at row 4 or 9.
        EXPECT_NE(pixel(66, chain + 4), BLACK);  // the top link
    }
}

}  // namespace
