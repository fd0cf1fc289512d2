// The alarm clock of CONSTRUCT: its body in the scene colour (2 becomes 1),
// and the finale ending with the hand up and both bells.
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

class SceneAlarmClock : public testing_support::Scenes1To4 {};

INSTANTIATE_TEST_SUITE_P(Adapters, SceneAlarmClock, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(SceneAlarmClock, AlarmClockBodyTakesTheSceneColourButTwoBecomesOne) {
    const SceneCase& clock = scenes()[2];
    for (int16_t colour : {int16_t{2}, int16_t{1}, int16_t{3}}) {
        if (graph_driver != 1 && colour == 3) colour = LIGHTRED;
        run(clock, colour);
        const int want = colour == 2 ? 1 : colour;
        // Rim, feet and the strokes beside the bells.
        EXPECT_EQ(at(clock.x0 - 41, clock.y0 - 50), want) << "rim, colour " << colour;
        EXPECT_EQ(at(clock.x0 + 40, clock.y0 - 50), want);
        EXPECT_EQ(at(clock.x0 - 44, clock.y0 - 4), want) << "left foot";
        EXPECT_EQ(at(clock.x0 + 44, clock.y0 - 4), want) << "right foot";
    }
}

TEST_P(SceneAlarmClock, AlarmClockFinaleEndsWithTheHandUpAndBothBells) {
    const SceneCase& clock = scenes()[2];
    const Run r = run(clock, graph_driver == 1 ? 2 : CYAN);
    const int16_t x0 = clock.x0, y0 = clock.y0;
    // The seconds hand from the dial's centre straight up; its earlier places are gone.
    for (int y = y0 - 37; y <= y0 - 32; ++y) EXPECT_EQ(at(x0, y), YELLOW) << "hand at " << y - y0;
    EXPECT_NE(at(x0 - 5, y0 - 29), YELLOW);
    EXPECT_NE(at(x0 - 5, y0 - 32), YELLOW);
    // The bells and the rest of the clock are as the build left them.
    std::string first;
    EXPECT_EQ(changed_outside(clock, r.pictures.back(), r.finished, {{-7, -39, 7, -25}}, &first), 0)
        << "first at " << first;
}

}  // namespace
