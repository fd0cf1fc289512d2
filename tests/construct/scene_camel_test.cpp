// The camel of CONSTRUCT: after the finale its head is where it started and
// both palms stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "construct/scenes.h"
#include "support/construct_scenes_1_4.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace {

class SceneCamel : public testing_support::Scenes1To4 {};

INSTANTIATE_TEST_SUITE_P(Adapters, SceneCamel, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(SceneCamel, CamelHeadEndsWhereItStarted) {
    const SceneCase& camel = scenes()[1];
    const Run r = run(camel, graph_driver == 1 ? 2 : MAGENTA);
    // The palms grow, the frond tip near the mouth is bitten off; the camel
    // itself, above the jaw, is as the build left it.
    const auto& built = r.pictures.back();
    const int w = pc.machine.screen.width();
    int differ = 0;
    for (int y = camel.y0 - 57; y <= camel.y0 - 52; ++y)
        for (int x = (camel.x0 + 60) * scale_x; x < (camel.x0 + 96) * scale_x; ++x)
            differ +=
                built[static_cast<size_t>(y * w + x)] != r.finished[static_cast<size_t>(y * w + x)];
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(at(camel.x0 + 20, camel.y0 - 10), YELLOW);
    // Both palms stand: trunks and a frond of each.
    EXPECT_EQ(at(camel.x0 + 130 + 33, camel.y0 - 20), BROWN);
    EXPECT_EQ(at(camel.x0 + 120 + 33, camel.y0 - 3), BROWN);
    EXPECT_EQ(at(camel.x0 + 130 + 36, camel.y0 - 20 - 52), GREEN);
    EXPECT_EQ(at(camel.x0 + 120 + 12, camel.y0 - 3 - 45), LIGHTGREEN);
}

}  // namespace
