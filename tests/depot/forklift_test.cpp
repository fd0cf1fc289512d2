// The forklift below the trap door: a delivery's sounds, the truck taking the
// answer away, and the row of delivered crates sliding away when full.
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

// Follows a wanted crate from the jaws down to the forklift and on to its end: set down in the row
// for jobs above 3, or loaded on the truck for jobs 1 to 3. The tests let crates go over the trap
// door and check the tones, the screen and the globals delivered and carry_distance. The row test
// keeps one scene through six deliveries, because it is about what builds up between them.
class Forklift : public testing_support::DepotMachineryScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, Forklift, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Forklift, ADeliverySoundsAsItShould) {
    struct Case {
        int16_t x;
        int16_t job;
    };
    // The cases cover a straight fall, a drift from either side, and the truck in place of the
    // row.
    for (const Case c : {Case{254, 4}, Case{244, 4}, Case{264, 6}, Case{254, 2}}) {
        SCOPED_TRACE(testing::Message() << c.x << " job " << c.job);
        set_scene();
        operation = c.job;
        if (c.job == 2) draw_truck();
        place(1, 154, 3);
        pick_up(154);
        needed_number = 3;
        crane_to(134 - c.x);
        jaws_to(-12);
        Sound heard;
        film(c.job == 2 ? "truck" : "delivery", {70, 100, 319, 183},
             [&] { heard = sound_of([] { act(release_crate); }); });
        const bool truck = c.job <= 3;
        const auto expected = expected_sound([&] {
            play_macro("mbl32n20n21");
            int k = 10;
            // The fall takes 17 steps of 3, with tones rising from 220 to 540. The extra macros
            // sound before the tone of their level, and a crate from 264 plays the one at level 3
            // twice.
            for (int level = -12; level <= 36; level += 3) {
                if (level == 6) play_macro("mbl64n40");
                if (level == 3) {
                    if (c.x == 264) play_macro("mbl64n45");
                    play_macro("mbl64n45");
                }
                tone(static_cast<uint16_t>(20 * ++k), 2);
            }
            play_macro("mbl58n40");
            for (int i = 0; i < 14; ++i) {
                play_macro("mfl45n15");
                tone(150, 1);
            }
            for (int i = 0; i < 5; ++i) play_macro("mfl45n35p48");
            for (int i = 0; i < 5; ++i) play_macro("mfl45n18p24");
            // The way out counts both ends and the way back stops at 10, so a carry of 160 gives
            // 17 steps out and 16 home, and the truck's 60 gives 7 and 6.
            const int carry = truck ? 60 : 160;
            for (int o = 0; o <= carry; o += 10) {
                play_macro("mfl45n28p48n25p48");
                tone(200, 1);
            }
            // Only a crate for the row is lowered to the floor, in nine steps; with the truck this
            // stage is left out.
            if (!truck)
                for (int y = 156; y <= 164; ++y) play_macro("mfl45n11p24");
            platform::delay_ms(300);
            for (int e = carry; e > 9; e -= 10) {
                play_macro("mfl45n28p48n25");
                tone(200, 1);
            }
            if (truck)
                for (int i = 1; i <= 16; ++i) {
                    play_macro("MFL64N28N29");
                    tone(static_cast<uint16_t>(25 * (20 + i)), 2);
                }
        });
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(delivered, 1);
        // The forklift is home again.
        const pc::Screen now = pc.machine.screen;
        set_scene();
        const auto home = region({271, 159, 314, 179});
        pc.machine.screen = now;
        EXPECT_EQ(region({271, 159, 314, 179}), home);
        operation = 4;
    }
}

TEST_P(Forklift, TheTruckTakesTheAnswerAway) {
    operation = 2;
    draw_truck();
    glyph_y = 157;
    const int16_t bed[] = {4, -2, 3, -3};
    for (int i = 0; i < 4; ++i) {
        glyph_x = static_cast<int16_t>(116 + 20 * i);
        draw_crate(bed[i]);
    }
    place(1, 154, 7);
    needed_number = 7;
    pick_up(154);
    crane_to(134 - 254);
    // When the truck starts off (its first tone), the answer stands on its bed.
    bool looked = false;
    // Noted while the release is still running, since the truck and its load are gone from the
    // screen by the time it returns.
    bool answer_on_bed = false, first_on_bed = false;
    pc.host.on_sound([&](uint64_t, uint32_t hz) {
        // 525 is the truck's first tone. The fall's tones are multiples of 20 and cannot match it,
        // and looked keeps later sounds from checking again.
        if (hz != 25 * 21 || looked) return;
        looked = true;
        answer_on_bed = crate_shown(7, 184, 158);
        first_on_bed = crate_shown(4, 106, 158);
    });
    act(release_crate);
    // The hook refers to local variables of this test, so it must be taken off before they go out
    // of scope.
    pc.host.on_sound(nullptr);
    EXPECT_TRUE(looked);
    EXPECT_TRUE(answer_on_bed);
    EXPECT_TRUE(first_on_bed);
    EXPECT_EQ(lit({72, 158, 230, 179}), 0);  // the truck has gone through the wall
    EXPECT_EQ(delivered, 1);
    operation = 4;
}

TEST_P(Forklift, TheRowOfDeliveredCratesSlidesAwayWhenFull) {
    // No set_scene() here: the row, delivered and carry_distance carry over from one crate to the
    // next.
    for (int16_t n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        place(1, 154, n);
        pick_up(154);
        film(n == 5 ? "row" : "row-other", {70, 150, 319, 183}, [] { drop_at(254); });
        EXPECT_EQ(delivered, n);
        if (n < 5) {
            for (int16_t m = 1; m <= n; ++m)
                EXPECT_TRUE(crate_shown(m, 74 + 20 * m, 168)) << "crate " << m;
            // Each crate stands 20 further right than the last, at 94, 114, 134 and 154, so the
            // next trip shortens from 140 to 80.
            EXPECT_EQ(carry_distance, 160 - 20 * n);
        } else if (n == 5) {
            // Twelve steps of 10 take the whole row, and the forklift behind
            // it, through the wall; nothing of them stays by the wall.
            EXPECT_EQ(lit({71, 158, 230, 179}), 0);
            EXPECT_EQ(carry_distance, 180);
        } else {
            // After the row has gone, a carry of 180 instead of 160 puts the next crate at 74, one
            // place left of where the first row began.
            EXPECT_TRUE(crate_shown(6, 74, 168));
        }
        // With the scene kept, the crane has to be raised and driven back to offset 0 by hand
        // before the next pick_up().
        act(crane_up);
        crane_to(0);
    }
}

}  // namespace
