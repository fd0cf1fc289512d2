// The end of a picture row: the first kind from the left that can act plays
// its animation at every one of its places, and a row of pictures that cannot
// act stays still and silent.
#include <gtest/gtest.h>

#include <vector>

#include "equation/objects.h"
#include "patterns/pattern_pictures.h"
#include "patterns/patterns_game.h"
#include "support/pattern_pictures_screen.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

using testing_support::kind_colours;

namespace {

// Adds nothing to the fixture; the subclass gives the suite its own name, under which the
// instantiation below runs each case on three adapters.
class RowFinale : public testing_support::PatternPicturesScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, RowFinale, testing_support::three_adapters(),
                         testing_support::adapter_name);

// One row and the places, counted from 1, at which pattern_finale must play; an empty acting list
// means the row must stay as drawn.
struct FinaleCase {
    const char* name;
    std::vector<int16_t> row;
    std::vector<int> acting;  // the places that animate
};

// Builds the expected screen by calling the animations directly at the acting places, then redraws
// the same row and lets pattern_finale do it. In {8, 11, 8, 11} kind 8 comes first, so places 1
// and 3 act and both 11s stay still.
TEST_P(RowFinale, FinaleAnimatesTheFirstActingKindAtEachOfItsPlaces) {
    const std::vector<FinaleCase> cases = {
        {"egg and magnet", {8, 11, 8, 11}, {1, 3}},
        {"magnet first", {11, 8, 11, 8, 11}, {1, 3, 5}},
        {"plain and own pictures only", {1, 16, 24, 15, 19, 23}, {}},
        {"knife after figures", {2, 2, 6, 2, 2, 6}, {3, 6}},
    };
    for (const FinaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int16_t n = static_cast<int16_t>(c.row.size());
        int widths = 0;
        for (int16_t i = 1; i <= n; ++i) {
            // pattern_kinds counts places from 1 while the row vector starts at 0, hence the i -
            // 1.
            pattern_kinds[i] = c.row[i - 1];
            kind_colour[c.row[i - 1]] = graph_driver == 1 ? 2 : 9;
            widths += object_width[c.row[i - 1]];
        }
        // The free width is shared among n + 1 gaps, rounded down. Were the widths of four
        // pictures to add up to 200, the gap would be 120 / 5 = 24.
        const int16_t gap = static_cast<int16_t>((320 - widths) / (n + 1));
        auto draw_row = [&] {
            clear();
            int16_t x = gap;
            for (int16_t i = 1; i <= n; ++i) {
                draw_pattern_object(pattern_kinds[i], x, object_top[pattern_kinds[i]]);
                x = static_cast<int16_t>(x + object_width[pattern_kinds[i]] + gap);
            }
        };
        // What the animations of the acting places alone leave.
        draw_row();
        // Repeats the walk of draw_row, so each animation starts at the x where its picture was
        // drawn.
        int16_t x = gap;
        for (int16_t i = 1; i <= n; ++i) {
            const int16_t k = pattern_kinds[i];
            for (int a : c.acting)
                if (a == i) {
                    if (k == 8) hatch_chick(static_cast<int16_t>(x + 5), object_top[k] + 20);
                    if (k == 11) attract_pins(static_cast<int16_t>(x + 21), object_top[k] + 8);
                    if (k == 6) close_knife(x, object_top[k]);
                }
            x = static_cast<int16_t>(x + object_width[k] + gap);
        }
        const auto expected = screen();
        // Starts from the untouched row again, otherwise the finale would play over pictures that
        // have already acted.
        draw_row();
        const auto before = screen();
        pc.host.clear_sound_changes();
        // The simulated clock must still read this after a row that cannot act, which shows that
        // the finale did not wait.
        const uint64_t start = pc.host.now_ms();
        pattern_finale(gap, n);
        EXPECT_TRUE(screen() == expected);
        if (c.acting.empty()) {
            EXPECT_TRUE(screen() == before);
            EXPECT_TRUE(tones().empty());
            EXPECT_EQ(pc.host.now_ms(), start);
        }
    }
}

}  // namespace
