// The tractor's push: the crates pushed up to the door, RETURN while holding
// a crate, the clearing push off the right edge, and a new load in a truck job.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "depot/crate.h"
#include "depot/depot_state.h"
#include "depot/machinery.h"
#include "depot/scenery.h"
#include "depot/tractor.h"
#include "support/depot_machinery_screen.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/lettering.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::bump_sound;
using testing_support::Rect;
using testing_support::redraw_sound;
using testing_support::Sound;

namespace {

// Runs tractor_push on prepared floors and checks the crate slots, the pixels and, for plain
// pushes, the exact sounds. A test places crates by slot, brings the crane to a known height, and
// then presses the action through act. What the push does besides moving crates depends on shared
// globals: a held crate is let go first, operation 14 clears the floor, and a truck job with three
// crates gone gets new ones.
class TractorPush : public testing_support::DepotMachineryScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, TractorPush, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(TractorPush, TheTractorPushesTheCratesUpToTheDoor) {
    struct Case {
        const char* name;
        std::vector<int16_t> before, after;
        int pushes;
    };
    // The tractor moves in steps of 10 and needs one step to reach a crate at 54. The row stops
    // with its last crate at 224, touching crates being 20 apart. Three crates thus end with the
    // first at 184: 130 points of pushing plus the first step make 14 pushes. One crate takes 170
    // plus 10, so 18.
    const std::vector<Case> cases = {
        {"a touching pair and one more", {54, 74, 134}, {184, 204, 224}, 14},
        {"three apart", {54, 114, 214}, {184, 204, 224}, 14},
        {"none", {}, {}, 18},
        {"one near the door", {214}, {224}, 18},
        {"one at 224 stays", {224}, {224}, 18},
        {"one on the door stays", {244}, {244}, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_scene();
        act(crane_up);
        for (size_t i = 0; i < c.before.size(); ++i)
            place(static_cast<int16_t>(i + 1), c.before[i], static_cast<int16_t>(i + 2));
        const pc::Screen start = pc.machine.screen;
        Sound heard;
        film("push", {0, 120, 319, 150}, [&] { heard = sound_of([] { act(tractor_push); }); });
        const auto expected = expected_sound([&] {
            // With 14 pushes the tone climbs from 110 to 240 Hz on the way out and falls from 230
            // to 100 on the way home.
            int k = 10;
            for (int i = 0; i < c.pushes; ++i) {
                play_macro("MFL64N20P48N33P48");
                tone(static_cast<uint16_t>(10 * ++k), 3);
            }
            for (int i = 0; i < c.pushes; ++i) {
                play_macro("MFL64N20P48N33P48");
                tone(static_cast<uint16_t>(10 * --k), 3);
            }
        });
        EXPECT_EQ(heard, expected);
        // The shift keeps its furthest value, 140 for 14 pushes, even though the tractor is drawn
        // at home again.
        EXPECT_EQ(tractor_shift, 10 * c.pushes);
        for (size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(crate_x[i + 1], c.after[i]);
            EXPECT_TRUE(crate_shown(static_cast<int16_t>(i + 2), c.after[i], 135));
        }
        // The tractor is home; the floor between holds the crates only.
        pc::Screen now = pc.machine.screen;
        // The helper reads the live screen, so the starting screen is swapped in for a moment and
        // put back before the comparison.
        EXPECT_EQ(region({3, 126, 44, 146}), [&] {
            pc.machine.screen = start;
            auto r = region({3, 126, 44, 146});
            pc.machine.screen = now;
            return r;
        }());
        int crate_points = 0;
        for (int16_t x : c.after) crate_points += lit({x + 1, 135, x + 20, 146});
        EXPECT_EQ(lit({45, 126, 317, 146}), crate_points);
    }
}

TEST_P(TractorPush, ReturnWhileHoldingDropsTheCrateRaisesTheJawsAndPushes) {
    place(1, 134, 4);
    jaws_to(6);
    act(crane_down);
    ASSERT_EQ(jaws_closed, 1);
    act(tractor_push);
    EXPECT_EQ(jaws_closed, 0);
    EXPECT_EQ(held_slot, 0);
    EXPECT_EQ(jaw_drop, -6);
    EXPECT_EQ(crate_x[1], 224);
    EXPECT_EQ(crate_number[1], 4);
    EXPECT_TRUE(crate_shown(4, 224, 135));
    // Jaws hanging higher stay where they are.
    act(crane_up);
    act(tractor_push);
    EXPECT_EQ(jaw_drop, -12);
}

TEST_P(TractorPush, TheClearingPushTakesEverythingOffTheRightEdge) {
    act(crane_up);
    place(1, 54, 3);
    place(2, 74, 5);
    place(3, 134, 8);
    place(4, 264, 1);
    // 14 asks for the clearing push in job 4, and operation must be back at 4 afterwards.
    operation = 14;
    film("clearing", {0, 120, 319, 150}, [] { act(tractor_push); });
    EXPECT_EQ(operation, 4);
    EXPECT_EQ(crates_gone, 5);
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(crate_number[s], EMPTY_SLOT);
    EXPECT_EQ(lit({2, 126, 317, 146}), 0);
}

TEST_P(TractorPush, APushInATruckJobAfterThreeDeliveriesBringsANewLoad) {
    operation = 2;
    problem_op = 2;
    crates_gone = 3;
    place(1, 114, 4);
    place(2, 174, 6);
    act(crane_up);
    act(tractor_push);
    // The two old crates close up to 204 and 224, while slots 3 to 5 receive the new load.
    EXPECT_EQ(crates_gone, 0);
    EXPECT_EQ(crate_x[5], 54);
    EXPECT_NE(crate_x[4], EMPTY_SLOT);
    EXPECT_NE(crate_x[3], EMPTY_SLOT);
    EXPECT_EQ(crate_x[1], 204);
    EXPECT_EQ(crate_x[2], 224);
    for (int s = 3; s <= 5; ++s) EXPECT_GE(crate_number[s], 2);  // ADD: no crate 1
    operation = 4;
}

}  // namespace
