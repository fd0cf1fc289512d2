// The crayons of CONSTRUCT: the crayon colours the apple and lies down again.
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

class SceneCrayons : public testing_support::Scenes5To8 {};

INSTANTIATE_TEST_SUITE_P(Adapters, SceneCrayons, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(SceneCrayons, CrayonColoursTheAppleAndLiesDownAgain) {
    const SceneCase& sc = scenes()[1];
    const SceneRun r = run(sc, 0);
    ASSERT_EQ(r.stages.size(), 8u);
    // The apple (with the crayon's strokes) is all that changed; it is solid red.
    const int x1 = sc.x0 - 23, y1 = sc.y0 - 56, x2 = sc.x0 + 5, y2 = sc.y0 - 38;
    EXPECT_EQ(changed_outside(r.stages[7], x1, y1, x2, y2), 0);
    EXPECT_GT(count(x1, y1, x2, y2, LIGHTRED), 300);
    EXPECT_EQ(count(sc.x0 - 17, sc.y0 - 50, sc.x0 - 2, sc.y0 - 41, BLACK), 0);
}

}  // namespace
