// The duck of CONSTRUCT: the finale ends with its bill closed and its tail in place.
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

class SceneDuck : public testing_support::Scenes5To8 {};

INSTANTIATE_TEST_SUITE_P(Adapters, SceneDuck, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(SceneDuck, DuckEndsWithItsBillClosedAndItsTailInPlace) {
    const SceneRun r = run(scenes()[2], 0);
    ASSERT_EQ(r.stages.size(), 8u);
    EXPECT_EQ(picture(), r.stages[7]);
}

}  // namespace
