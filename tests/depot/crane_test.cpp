// The depot's crane: its moves and their limits, there and back leaving the
// screen as it was, grabbing only the crate right below, and a held crate
// stopped by the crates beside and below.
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

// Named subclass without members, so this suite can be instantiated on its own. The machine and
// the helpers the tests call come from the base.
class DepotMachinery : public testing_support::DepotMachineryScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, DepotMachinery, testing_support::three_adapters(),
                         testing_support::adapter_name);

// Pins the crane's coordinates. A positive offset is to the left of the start, as jaw_x is 134
// minus the offset, so the limits 80 and -150 put the jaws at 54 and 284. The drop runs from -12
// at the top to 6 at the floor.
TEST_P(DepotMachinery, CraneMovesAndItsLimits) {
    struct Case {
        const char* name;
        int16_t offset, drop;
        void (*action)();
        int16_t end_offset, end_drop;
        // Plays the sound the move should make. expected_sound runs it to get what the recorded
        // sound is compared with.
        std::function<void()> sound;
    };
    const std::vector<Case> cases = {
        {"left", 0, 0, crane_left, 10, 0, [] { redraw_sound(0); }},
        {"left at the limit", 80, 0, crane_left, 80, 0, bump_sound},
        {"right", 0, -6, crane_right, -10, -6, [] { redraw_sound(-6); }},
        {"right at the limit", -150, 0, crane_right, -150, 0, bump_sound},
        {"up all the way", 0, 0, crane_up, 0, -12,
         [] {
             // A single crane_up climbs to the top in steps of 3, so from 0 the jaws are redrawn
             // at -3, -6, -9 and -12, with the macro after each.
             for (int d = -3; d >= -12; d -= 3) {
                 redraw_sound(d);
                 play_macro("mfl64n17");
             }
         }},
        {"up at the top", 0, -12, crane_up, 0, -12, bump_sound},
        {"down one step", 0, -12, crane_down, 0, -9, [] { redraw_sound(-9); }},
        {"down at the floor, nothing below", 0, 6, crane_down, 0, 6, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The crane's position lives in globals that the previous case has moved, so the scene is
        // set afresh before the starting position is taken up.
        set_scene();
        crane_to(c.offset);
        jaws_to(c.drop);
        // Copied after the crane is in position, so that only the action itself can make a
        // difference.
        const pc::Screen before = pc.machine.screen;
        const auto heard = sound_of([&] { act(c.action); });
        EXPECT_EQ(crane_offset, c.end_offset);
        EXPECT_EQ(jaw_drop, c.end_drop);
        EXPECT_EQ(jaw_x, 134 - c.end_offset);
        EXPECT_EQ(heard, expected_sound(c.sound));
        // A refused move must not touch a pixel. This covers the three bumps and also the silent
        // case at the floor.
        if (c.end_offset == c.offset && c.end_drop == c.drop) {
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < pc.machine.screen.width(); ++x)
                    ASSERT_EQ(pc.machine.screen.get(x, y), before.get(x, y)) << x << "," << y;
        }
    }
}

TEST_P(DepotMachinery, MovesThereAndBackLeaveTheScreenAsItWas) {
    const pc::Screen start = pc.machine.screen;
    // The jaws at offset 0 and drop 0 serve as the pattern. Later regions are this rectangle
    // shifted: offset 30 moves it 30 to the left, to columns 105 to 124, and drop -12 moves it up
    // to row 104.
    const auto jaws = region({135, 116, 154, 128});
    film("crane-moves", {60, 46, 319, 140}, [&] {
        crane_to(30);
        EXPECT_EQ(region({105, 116, 124, 128}), jaws);
        EXPECT_EQ(pixel(114, 110), LIGHTGRAY);  // the cable
        EXPECT_EQ(pixel(144, 110), BLACK);
        // Nothing may stay lit where the jaws and cable were. The area begins at 125, just right
        // of the jaws' new last column.
        EXPECT_EQ(lit({125, 101, 160, 140}), 0);
        act(crane_up);
        EXPECT_EQ(region({105, 104, 124, 116}), jaws);
        EXPECT_EQ(pixel(114, 103), LIGHTGRAY);
        crane_to(-150);
        jaws_to(6);
        EXPECT_EQ(region({285, 122, 304, 134}), jaws);
        act(crane_up);
        crane_to(0);
        jaws_to(0);
    });
    // Compares the full device width, not just 320 columns, so leftovers in the finer columns of a
    // wider screen are caught too.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < pc.machine.screen.width(); ++x)
            ASSERT_EQ(pc.machine.screen.get(x, y), start.get(x, y)) << x << "," << y;
}

TEST_P(DepotMachinery, DownAtTheFloorGrabsOnlyTheCrateRightBelow) {
    place(1, 144, 5);  // ten to the right of the jaws
    jaws_to(6);
    const pc::Screen beside = pc.machine.screen;
    // With the jaws at 134 and the crate at 144, being 10 off is enough for the grab to fail, and
    // it fails without a bump.
    EXPECT_TRUE(sound_of([] { act(crane_down); }).size() == 1);  // silence only
    EXPECT_EQ(held_slot, 0);
    EXPECT_EQ(jaws_closed, 0);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < pc.machine.screen.width(); ++x)
            ASSERT_EQ(pc.machine.screen.get(x, y), beside.get(x, y)) << x << "," << y;

    // Second part: three crates, the middle one exactly under the jaws at 134.
    set_scene();
    place(1, 94, 2);
    place(2, 134, 5);
    place(3, 194, 8);
    jaws_to(6);
    const auto heard = sound_of([] { act(crane_down); });
    EXPECT_EQ(heard, expected_sound([] { play_macro("mbl32n40l64n42"); }));
    EXPECT_EQ(jaws_closed, 1);
    EXPECT_EQ(drop_number, 5);
    EXPECT_EQ(held_slot, 3);      // the first empty slot once sorted
    EXPECT_EQ(needed_number, 2);  // ORDER: the smallest on the floor, the grabbed one included
    // The grabbed crate leaves the floor arrays and the others close up in order of x, so 194
    // moves from slot 3 to slot 2 and its number 8 must move with it.
    const int16_t xs[] = {EMPTY_SLOT, 94, 194, EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT};
    for (int s = 0; s <= 6; ++s) EXPECT_EQ(crate_x[s], xs[s]) << "slot " << s;
    EXPECT_EQ(crate_number[2], 8);
    act(crane_up);  // the crate goes up with the jaws
    EXPECT_TRUE(crate_shown(5, 134, 117));
    // The jaws rose from 6 to -12, so the space the crate took on the floor must be black again.
    EXPECT_EQ(lit({135, 130, 154, 146}), 0);
}

TEST_P(DepotMachinery, AHeldCrateIsStoppedByTheCratesBesideAndBelow) {
    struct Case {
        const char* name;
        int16_t other_x;  // a floor crate, the held one at 134
        int16_t drop;     // where the jaws hang
        void (*action)();
        bool bumps;
    };
    // A crate is 20 wide and 12 high, which explains the table. A sideways step of 10 towards a
    // crate 20 away would overlap it unless the held crate hangs at -6 or higher, 12 above the
    // floor position 6. From -9 a step down to -6 still clears a crate 10 away, but from -6 the
    // next step bumps.
    const std::vector<Case> cases = {
        {"left, crate 20 to the left, low", 114, 0, crane_left, true},
        {"left, crate 20 to the left, high", 114, -6, crane_left, false},
        {"left, crate 30 to the left, low", 104, 6, crane_left, false},
        {"right, crate 20 to the right, low", 154, 3, crane_right, true},
        {"right, crate 10 to the left, high", 124, -12, crane_right, false},
        {"down onto a crate below", 134, -6, crane_down, true},
        {"down beside a crate 10 away", 144, -6, crane_down, true},
        {"down beside a crate 10 away, high", 144, -9, crane_down, false},
        {"down beside a crate 20 away", 154, 3, crane_down, false},
        {"down at the floor", 174, 6, crane_down, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_scene();
        place(1, 134, 4);
        pick_up(134);
        // A crate at least 20 away leaves room beside the held one, so the jaws go to their height
        // before it is placed. With a nearer crate they move only after it stands there.
        if (std::abs(c.other_x - 134) >= 20) jaws_to(c.drop);
        place(2, c.other_x, 7);
        jaws_to(c.drop);
        // If the jaws could not reach the height, the case would test another situation than its
        // name says, so the test stops here.
        ASSERT_EQ(jaw_drop, c.drop);
        const int16_t offset = crane_offset, drop = jaw_drop;
        const auto heard = sound_of([&] { act(c.action); });
        if (c.bumps) {
            EXPECT_EQ(heard, expected_sound(bump_sound));
            EXPECT_EQ(crane_offset, offset);
            EXPECT_EQ(jaw_drop, drop);
        } else {
            // Only the absence of the bump is checked here. Where the crane ends is left open, as
            // at the floor a move down is no ordinary step.
            EXPECT_NE(heard, expected_sound(bump_sound));
        }
    }
}

}  // namespace
