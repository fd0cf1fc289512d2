// The crane of PATTERNS, which the picture menu borrows: its jaws where the
// finale expects them, the cable stub erased jaws leave, the pencil's length
// and the grab of the finale.
#include "patterns/crane.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "equation/equation_game.h"
#include "equation/objects.h"
#include "support/pattern_pictures_screen.h"
#include "support/pictures_on_black.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/lettering.h"
#include "toolkit/sound.h"

namespace {

class PatternCrane : public testing_support::PicturesOnBlack {};

INSTANTIATE_TEST_SUITE_P(Adapters, PatternCrane, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(PatternCrane, ErasedJawsLeaveTheirCableStub) {
    for (auto jaws : {open_jaws, closed_jaws}) {
        drawn([&] {
            jaws(100, 50, LIGHTRED, 6);
            jaws(100, 50, BLACK, 6);
        });
        const pc::Screen& s = pc.machine.screen;
        const int sx = s.width() / 320;
        int gray = 0, other = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) {
                const int p = s.get(x * sx, y);
                if (p == LIGHTGRAY)
                    ++gray;
                else if (p != 0)
                    ++other;
            }
        EXPECT_GE(gray, 3);
        EXPECT_EQ(other, 0);
        const auto e = extent();
        EXPECT_EQ(e[0], 106);  // the stub hangs at x + 6
        EXPECT_EQ(e[2], 106);
    }
}

TEST_P(PatternCrane, TheCraneHangsItsJawsWhereTheFinaleExpectsThem) {
    // Drawing the open jaws again over the crane's own changes nothing.
    const auto crane = drawn([] { draw_pattern_crane(160, 120, LIGHTRED); });
    const auto again = drawn([] {
        draw_pattern_crane(160, 120, LIGHTRED);
        open_jaws(138, 71, LIGHTRED, -1);
    });
    EXPECT_EQ(crane, again);
    const auto e = extent();
    EXPECT_LT(e[0], 160);  // the boom reaches up and left of the tracks
    EXPECT_LT(e[1], 100);
}

TEST_P(PatternCrane, PencilGrowsByItsExtraLength) {
    drawn([] { draw_pencil(100, 40, 0); });
    const auto short_one = extent();
    drawn([] { draw_pencil(100, 40, 20); });
    const auto long_one = extent();
    EXPECT_EQ(long_one[1], short_one[1]);
    EXPECT_EQ(long_one[3], short_one[3] + 20);
    EXPECT_EQ(long_one[0], short_one[0]);
}

// The grab of the row finale: down, shut, and back up higher, on its tones.
class CraneGrab : public testing_support::PatternPicturesScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, CraneGrab, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(CraneGrab, CraneGrabGoesDownShutsAndComesBackHigher) {
    kind_colour[7] = graph_driver == 1 ? 2 : 12;
    const int16_t c = kind_colour[7];
    draw_pattern_object(7, 100, 30);
    pc.host.clear_sound_changes();
    close_grab(100, 30, c);
    // The shut jaws hang 3 points above where the open ones hung, and no
    // open jaw is left below them.
    const auto after = screen();
    closed_jaws(100, 30, c, -3);
    EXPECT_TRUE(screen() == after);
    for (int y = 30 + 27 + 12; y < 30 + 50; ++y)
        for (int x = 100 - 4; x <= 100 + 10; ++x)
            EXPECT_NE(pixel(x, y), c) << "(" << x << ", " << y << ")";
    std::vector<uint32_t> expected;
    const uint32_t n10 = note_frequency[9], n14 = note_frequency[13], n50 = note_frequency[49];
    for (int i = 0; i < 5; ++i) expected.insert(expected.end(), {n10, n14});
    expected.push_back(n50);
    for (int i = 0; i < 6; ++i) expected.insert(expected.end(), {n10, n14});
    EXPECT_EQ(tones(), expected);
}

}  // namespace
