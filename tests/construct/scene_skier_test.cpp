// The skier of CONSTRUCT: after the run only snow and sky are left above the
// band, and the skier's buffer is kept from stage 3 to the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "construct/scenes.h"
#include "support/construct_scenes_9_12.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace {

class SceneSkier : public testing_support::Scenes9To12 {};

INSTANTIATE_TEST_SUITE_P(Adapters, SceneSkier, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(SceneSkier, SkierLeavesTheSlopeClean) {
    const SceneCase& s = scene_case("skier");
    SceneRun r = run(s, scene_colours().back());
    // The finished picture: the skier above the snow.
    ASSERT_EQ(r.screens.size(), 9u);
    auto built = [&](int x, int y) { return r.screens.back()[y * width() + x * scale_x]; };
    EXPECT_EQ(built(s.x0 - 18, s.y0 - 100), scene_colours().back());
    EXPECT_EQ(built(s.x0, s.y0 - 68), WHITE);
    // After the run only snow and sky are left above the band.
    int stray = 0;
    for (int y = 0; y < 118; ++y)
        for (int x = 0; x < 320; ++x) {
            int c = pixel(x, y);
            if (c != BLACK && c != WHITE) ++stray;
        }
    EXPECT_EQ(stray, 0);
    // The slope has moved on under the glide: its top edge is still there.
    EXPECT_EQ(pixel(100, 60), WHITE);
    EXPECT_EQ(pixel(100, 20), BLACK);
    // The skier's buffer was taken at stage 3 and kept to the end.
    std::vector<size_t> expected = {0, 0, 0, 1, 1, 1, 1, 1};
    EXPECT_EQ(r.buffers_at_problem, expected);
    EXPECT_TRUE(area_buffers_live().empty());
}

}  // namespace
