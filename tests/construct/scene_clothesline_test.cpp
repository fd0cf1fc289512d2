// The clothesline of CONSTRUCT: only the first sock falls, and the bird's
// peg leaves no trace on its way down.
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

class SceneClothesline : public testing_support::Scenes5To8 {};

INSTANTIATE_TEST_SUITE_P(Adapters, SceneClothesline, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(SceneClothesline, OnlyTheFirstSockFallsAndThePegLeavesTheBeak) {
    const SceneCase& sc = scenes()[3];
    const int16_t x0 = sc.x0, y0 = sc.y0;
    const int16_t c = graph_driver == 1 ? 2 : BROWN;
    const SceneRun r = run(sc, c);
    ASSERT_EQ(r.stages.size(), 7u);
    // Right of the first sock nothing changed (the bird stands left of it).
    EXPECT_EQ(changed_outside(r.stages[6], 0, 0, x0 + 10, 117), 0);
    // The first sock has left the line; the peg is neither in the beak nor on the way down.
    EXPECT_EQ(count(x0 - 28, y0 - 60, x0 + 10, y0 - 40, c), 0);
    // Nor does any device pixel of it stay on the way down, nor where it sank into the grass.
    int trail = 0;
    for (int y = y0 - 60; y <= y0 + 9; ++y)
        for (int x = (x0 - 28) * scale_x; x < (x0 + 11) * scale_x; ++x)
            trail += pc.machine.screen.get(x, y) == c;
    EXPECT_EQ(trail, 0);
    // (Above and below the line; the bird's own beak ends left of x0.)
    EXPECT_EQ(count(x0, y0 - 90, x0 + 8, y0 - 64, YELLOW), 0);
    EXPECT_EQ(count(x0, y0 - 59, x0 + 8, y0 + 9, YELLOW), 0);
    // The bird stands upright on the line again.
    EXPECT_GT(count(x0 - 55, y0 - 94, x0, y0 - 72, LIGHTRED), 60);
}

}  // namespace
