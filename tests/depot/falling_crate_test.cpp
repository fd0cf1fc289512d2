// Crates let go by the crane: sliding off a crate below to the side with more
// room, only the wanted crate passing the trap door, drifting over the gap to
// be set down in the row; and the slots kept in order.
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

// Drops crates from the crane and checks what follows in three ways: the global depot state, the
// pixels on the screen and, for sliding crates, the tones played. The screen tests build a scene
// with set_scene() and place(), lift one crate with pick_up() and let it go at a chosen x. The
// order matters, because each step works on the globals the last one left. The closing slot test
// needs no screen and calls sort_crates() and slide_direction() straight on the slot arrays.
class FallingCrate : public testing_support::DepotMachineryScreen {};

// Each TEST_P below runs once for every adapter in the list, while the plain TEST at the end runs
// once only.
INSTANTIATE_TEST_SUITE_P(Adapters, FallingCrate, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(FallingCrate, ACrateLetGoBesideAnotherSlidesOffItToTheSideWithMoreRoom) {
    struct Case {
        const char* name;
        std::vector<int16_t> floor;  // crates left on the floor
        int16_t release_x, drop;
        int16_t lands_at;
        // Number of 10-pixel steps sideways, so lands_at is release_x plus or minus 10 times this:
        // 124 with 3 steps to the right gives 154.
        int16_t slid;
    };
    const std::vector<Case> cases = {
        {"ten right of a crate: right", {114}, 124, -12, 134, 1},
        {"right above a crate, room both ways: right", {114}, 114, -9, 134, 2},
        {"two crates, more room on the left", {114, 134}, 114, -6, 94, 2},
        {"left place below 54: right", {64}, 64, -12, 84, 2},
        {"right place beyond 224: left", {214}, 214, -12, 194, 2},
        {"over the middle of three", {94, 114, 134}, 124, -12, 154, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_scene();
        place(1, 244, 6);  // far right on the door: nothing passes
        for (size_t i = 0; i < c.floor.size(); ++i)
            place(static_cast<int16_t>(i + 2), c.floor[i], static_cast<int16_t>(i + 1));
        // Slot 1 was filled with the rightmost crate, so the slots are out of order until this
        // call. It has to come before pick_up(), since sorting moves crates to other slots.
        sort_crates();
        pick_up(244);
        // Releasing sets held_slot back to 0, so the slot is kept here to find the crate
        // afterwards.
        const int16_t slot = held_slot;
        int16_t sign = c.lands_at > c.release_x ? 1 : -1;
        film("stack-drop", {40, 100, 260, 150}, [&] {
            // The crane's offset counts from x 134 and grows to the left: a release at 124 needs
            // 10, one at 214 needs -80. Crane and jaws are placed before sound_of() begins, so
            // their own noise stays out of the comparison.
            crane_to(134 - c.release_x);
            jaws_to(c.drop);
            const auto heard = sound_of([] { act(release_crate); });
            const auto expected = expected_sound([&] {
                play_macro("mbl32n20n21");
                int k = 11;
                // One tone for every 3 pixels fallen before the crate below is met. A drop of -12
                // starts at 117 and gives two tones, 275 and 300; -9 gives one; -6 starts at 123
                // and gives none.
                for (int top = 129 + c.drop; top < 123; top += 3) tone(25 * k++, 2);
                play_macro("mbl64n45");
                // The first sideways step has no tone of its own here, so a slide of 3 steps
                // sounds only 1260 and 1320.
                for (int s = 1; s < c.slid; ++s) tone(60 * s + 1200, 2);
                for (int i = 11; i <= 14; ++i) tone(20 * i, 2);
                play_macro("mbl58n40");
            });
            EXPECT_EQ(heard, expected);
        });
        EXPECT_EQ(slides, c.slid);
        EXPECT_EQ(fall_shift, sign * 10 * c.slid);
        EXPECT_EQ(crate_x[slot], c.lands_at);
        EXPECT_EQ(crate_number[slot], 6);
        EXPECT_EQ(held_slot, 0);
        EXPECT_EQ(jaws_closed, 0);
        EXPECT_TRUE(crate_shown(6, c.lands_at, 135));
        for (size_t i = 0; i < c.floor.size(); ++i)
            EXPECT_TRUE(crate_shown(static_cast<int16_t>(i + 1), c.floor[i], 135));
        // The jaws buffer holds the open jaws again: taking them away leaves black.
        act(erase_crane);
        EXPECT_EQ(lit({jaw_x + 1, 101, jaw_x + 20, 116 + jaw_drop + 12}), 0);
    }
}

TEST_P(FallingCrate, OnlyTheWantedCratePassesTheTrapDoor) {
    struct Case {
        const char* name;
        int16_t job, needed, number, release_x;
        // A crate here must keep even a wanted one from passing, and its place is 20 to one side
        // of the release point, so the two lie next to each other.
        int16_t on_door;  // a crate lying on the door, or 0
        bool passes;
    };
    const std::vector<Case> cases = {
        {"ORDER, the smallest, at 254", 4, 0, 3, 254, 0, true},
        {"ORDER, the smallest, at 244", 4, 0, 3, 244, 0, true},
        {"ORDER, the smallest, at 264", 4, 0, 3, 264, 0, true},
        {"ORDER, not the smallest", 4, 0, 5, 254, 0, false},
        {"ADD, the answer", 2, 7, 7, 254, 0, true},
        {"SUB, not the answer", 1, 4, 7, 244, 0, false},
        {"EVEN, an even crate", 5, 0, 8, 264, 0, true},
        {"EVEN, an odd crate", 5, 0, 7, 254, 0, false},
        {"ODD, an odd crate", 6, 0, 7, 244, 0, true},
        {"ODD, an even crate", 6, 0, 2, 264, 0, false},
        {"wanted, but a crate lies on the door at 264", 6, 0, 7, 244, 264, false},
        {"wanted, but a crate lies on the door at 244", 5, 0, 8, 264, 244, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_scene();
        // Set after set_scene(), so the scene itself is drawn under the job left from before,
        // which the end of the loop body puts back to 4.
        operation = c.job;
        // The other crate: smaller in ORDER, of the wanted kind in EVEN and ODD.
        place(1, 54, c.job == 4 ? (c.number != 3 ? 3 : 9) : c.job == 5 ? 2 : 1);
        // In ORDER the other crate is 9 when this one is 3, which makes 3 the smallest, and 3 when
        // this one is 5, which makes 5 the wrong choice.
        place(2, 154, c.number);
        if (c.on_door) place(3, c.on_door, 1);
        pick_up(154);
        // ORDER goes by the smallest crate present, so needed_number is left alone there. EVEN and
        // ODD get 0, as the crate's own parity decides.
        if (c.job != 4) needed_number = c.needed;
        // The counters are compared with their values before the drop, so the checks hold whatever
        // totals set_scene() leaves.
        const int16_t slot = held_slot, gone = crates_gone, done = delivered;
        film("door", {230, 100, 319, 183}, [&] { drop_at(c.release_x); });
        EXPECT_EQ(held_slot, 0);
        if (c.passes) {
            // A crate that passes frees its slot, raises both counters by one and clears
            // needed_number. A refused one keeps its slot and number and rests on the shut door
            // exactly where it was let go.
            EXPECT_EQ(crate_x[slot], EMPTY_SLOT);
            EXPECT_EQ(crates_gone, gone + 1);
            EXPECT_EQ(delivered, done + 1);
            EXPECT_EQ(needed_number, EMPTY_SLOT);
            EXPECT_EQ(lit({235, 126, 275, 146}), 0);
        } else {
            EXPECT_EQ(crate_x[slot], c.release_x);
            EXPECT_EQ(crate_number[slot], c.number);
            EXPECT_EQ(crates_gone, gone);
            EXPECT_EQ(delivered, done);
            EXPECT_TRUE(crate_shown(c.number, c.release_x, 135));
        }
        // The door is shut again and its flap gone.
        for (int x = 252; x <= 275; ++x) EXPECT_EQ(pixel(x, 150), LIGHTRED) << x;
        EXPECT_EQ(lit({279, 150, 281, 173}), 0);
        operation = 4;
    }
}

TEST_P(FallingCrate, AWantedCrateDriftsOverTheGapAndIsSetDownInTheRow) {
    // Both heights must end alike: the sideways drift to 254 may not depend on how far the crate
    // falls before the door opens.
    for (int drop : {0, 6})  // from above the floor, or standing on the shut door
        for (int16_t x : {244, 254, 264}) {
            SCOPED_TRACE(testing::Message() << x << " from " << drop);
            set_scene();
            place(1, 154, 3);
            pick_up(154);
            drop_at(x, drop);
            // ORDER: the first crate of the row stands at 95 on the lower floor.
            EXPECT_TRUE(crate_shown(3, 94, 168));
            EXPECT_EQ(lit({250, 158, 270, 179}), 0);
            // The distance for the next delivery, already 20 shorter than the 160 of an empty row,
            // because one place is now taken.
            EXPECT_EQ(carry_distance, 140);
            // The drift that centres the crate over the gap: 244 gives 10, 264 gives -10, and 254
            // needs none.
            EXPECT_EQ(fall_shift, x == 254 ? 0 : 254 - x);
        }
}

TEST(DepotSlots, SortCratesAndSlideDirection) {
    struct Case {
        std::vector<int16_t> xs;  // slots 1..5
        int16_t held;
        std::vector<int16_t> sorted;
        int16_t held_after;
    };
    // Crates are ordered by x with 999 going to the end. In the second case the held crate is in
    // slot 1 with 999, so held_slot must follow it to slot 4; a held_slot of 0 means no crate and
    // stays 0.
    const std::vector<Case> cases = {
        {{214, 54, 999, 134, 999}, 0, {54, 134, 214, 999, 999}, 0},
        {{999, 74, 54, 999, 94}, 1, {54, 74, 94, 999, 999}, 4},
        {{54, 74, 94, 114, 134}, 0, {54, 74, 94, 114, 134}, 0},
    };
    for (const Case& c : cases) {
        // Slots 0 and 6 lie outside the five being sorted and are given a known value, so nothing
        // left by an earlier test can play a part.
        crate_x[0] = crate_x[6] = EMPTY_SLOT;
        for (int s = 1; s <= 5; ++s) {
            crate_x[s] = c.xs[s - 1];
            crate_number[s] = static_cast<int16_t>(c.xs[s - 1] + 1);  // numbers go along
        }
        held_slot = c.held;
        sort_crates();
        for (int s = 1; s <= 5; ++s) {
            EXPECT_EQ(crate_x[s], c.sorted[s - 1]);
            EXPECT_EQ(crate_number[s], c.sorted[s - 1] + 1);
        }
        EXPECT_EQ(held_slot, c.held_after);
    }

    struct Slide {
        std::vector<int16_t> xs;
        int16_t slot, jaw;
        int16_t direction;
    };
    // A side has room when the neighbour there is at least 40 away and the new place, 20 along,
    // stays within 54 to 224. With {74, 114, 134} and slot 2, the left gap is 40 and the right
    // only 20, so the answer is -1. When both sides have room, the side the jaws lean to wins, and
    // right wins if they are exactly above.
    const std::vector<Slide> slides_table = {
        {{114}, 1, 124, 1},        {{114}, 1, 104, -1},
        {{114}, 1, 114, 1},  // equal room: right
        {{114, 134}, 1, 114, -1},  {{114, 134}, 2, 134, 1},
        {{64}, 1, 64, 1},                                            // no room left of 54
        {{214}, 1, 214, -1},                                         // no room right of 224
        {{54, 74, 134}, 2, 84, 1}, {{94, 134, 154, 174}, 1, 94, 1},  // a gap of 40 is room
        {{114, 154}, 1, 124, 1},   {{74, 114, 134}, 2, 114, -1},
    };
    for (const Slide& c : slides_table) {
        for (int s = 0; s <= 6; ++s) crate_x[s] = EMPTY_SLOT;
        for (size_t i = 0; i < c.xs.size(); ++i) crate_x[i + 1] = c.xs[i];
        // slide_direction() takes only the slot of the crate below; where the falling crate is
        // comes from this global.
        jaw_x = c.jaw;
        EXPECT_EQ(slide_direction(c.slot), c.direction) << "jaw " << c.jaw << " slot " << c.slot;
    }
}

}  // namespace
