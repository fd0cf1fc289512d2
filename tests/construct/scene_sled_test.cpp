// The sled of CONSTRUCT: it stays at the bump in its colour while the child
// slides on to the foot of the slope.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "construct/scenes.h"
#include "support/construct_scenes_5_8.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace {

class SceneSled : public testing_support::Scenes5To8 {};

INSTANTIATE_TEST_SUITE_P(Adapters, SceneSled, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(SceneSled, SledStaysAtTheBumpInItsColourAndTheChildSlidesOn) {
    const SceneCase& sc = scenes()[0];
    const int16_t x0 = sc.x0, y0 = sc.y0;
    std::vector<int16_t> colours{2};
    if (graph_driver != 1) colours = {LIGHTRED, RED, GREEN, LIGHTMAGENTA};
    for (int16_t c : colours) {
        SCOPED_TRACE(c);
        run(sc, c);
        const int k5 = (c == LIGHTRED || c == RED) ? LIGHTCYAN : LIGHTRED;
        // The back of the runner, 48 right and 12 down at the bump; nothing left at the top.
        EXPECT_EQ(pixel(x0 - 2, y0 - 48), k5);
        EXPECT_EQ(pixel(x0 + 20, y0 - 56), k5);  // the deck
        EXPECT_EQ(count(x0 - 50, y0 - 99, x0 + 2, y0 - 62, k5), 0);
        EXPECT_EQ(count(x0 - 50, y0 - 99, x0 + 2, y0 - 62, c), 0);
        // The child, in its coat, at the foot of the slope.
        EXPECT_GT(count(x0 + 150, y0 - 50, x0 + 215, y0, c), 20);
        EXPECT_EQ(count(x0 - 50, y0 - 99, x0 + 140, y0 - 40, c), 0);
    }
}

}  // namespace
