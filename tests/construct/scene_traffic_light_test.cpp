// The traffic light of CONSTRUCT: the housing unfilled on a CGA, the finale
// ending on red, and the bird hopping across the road without a trace.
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

class SceneTrafficLight : public testing_support::Scenes1To4 {};

INSTANTIATE_TEST_SUITE_P(Adapters, SceneTrafficLight, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(SceneTrafficLight, TrafficLightHousingStaysUnfilledOnACga) {
    const SceneCase& light = scenes()[3];
    run(light, 0);
    const int16_t x0 = light.x0, y0 = light.y0;
    const int housing = at(x0, y0 - 52), visor = at(x0 - 17, y0 - 70);
    if (graph_driver == 1) {
        EXPECT_EQ(housing, BLACK);
        EXPECT_EQ(visor, BLACK);
    } else {
        EXPECT_EQ(housing, GREEN);
        EXPECT_EQ(visor, GREEN);
    }
    // The finale ends on red, with green and yellow dark.
    EXPECT_EQ(at(x0, y0 - 102), LIGHTRED);
    EXPECT_EQ(at(x0, y0 - 82), BLACK);
    EXPECT_EQ(at(x0, y0 - 62), BLACK);
}

TEST_P(SceneTrafficLight, TrafficLightBirdLeavesNoTraceAcrossTheRoad) {
    const SceneCase& light = scenes()[3];
    const Run r = run(light, 0);
    // Outside the housing and pole, the road is as the build left it.
    std::string first;
    EXPECT_EQ(changed_outside(light, r.pictures.back(), r.finished, {{-15, -115, 15, -50}}, &first),
              0)
        << "first at " << first;
    // The bird was there: ten hops, each with its tune.
    int hops = 0;
    const Timeline got = timeline(r.finale_start, r.end);
    const Timeline hop = reference({play("mbl64aa#cceeg")});
    for (size_t i = 0; i + hop.size() <= got.size(); ++i)
        if (std::equal(hop.begin(), hop.end() - 1, got.begin() + static_cast<long>(i))) ++hops;
    EXPECT_EQ(hops, 10);
}

}  // namespace
