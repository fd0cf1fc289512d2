// The screen's spans, and its version, which the hosts rely on to present
// only when something changed.
#include "pc/screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using pc::Screen;
using pc::ScreenMode;

// The row is as long as the current mode is wide, so comparing it with a vector of 320 also checks
// the width.
std::vector<int> row_of(const Screen& s, int y) {
    std::vector<int> row;
    for (int x = 0; x < s.width(); ++x) row.push_back(s.get(x, y));
    return row;
}

TEST(PcScreen, SpansClipToTheScreenAndReduceColours) {
    struct Case {
        int x, count;
        int first, last;  // the pixels set, inclusive; first > last: none
    };
    // A span covers x to x + count - 1 before clipping: -3 with 5 is -3 to 1, which leaves pixels
    // 0 and 1. In the last case x + count is 4000000000, more than a 32-bit int holds.
    const Case cases[] = {
        {10, 5, 10, 14},    {-3, 5, 0, 1},  {317, 10, 317, 319},
        {-10, 400, 0, 319}, {320, 5, 1, 0}, {-5, 5, 1, 0},
        {50, 0, 1, 0},      {50, -7, 1, 0}, {2000000000, 2000000000, 1, 0},
    };
    for (const Case& c : cases) {
        for (bool copy : {false, true}) {
            Screen s;
            s.set_mode(ScreenMode::cga320);
            // With no pixels to copy the vector is empty, so copy_span must not read from data().
            const std::vector<uint8_t> colours(c.count > 0 ? 1000 : 0, 7);  // 7 shows as 3
            // The count is capped at the 1000 colours there are to read, so only the fill meets
            // the overflowing sum.
            if (copy)
                s.copy_span(c.x, 5, c.count > 1000 ? 1000 : c.count, colours.data());
            else
                s.fill_span(c.x, 5, c.count, 7);
            for (int x = 0; x < 320; ++x)
                EXPECT_EQ(s.get(x, 5), x >= c.first && x <= c.last ? 3 : 0)
                    << "span at " << c.x << " of " << c.count << (copy ? " copied" : " filled")
                    << ", pixel " << x;
            // A span that ran past either end of row 5 could land in the row above or below.
            EXPECT_EQ(row_of(s, 4), std::vector<int>(320, 0));
            EXPECT_EQ(row_of(s, 6), std::vector<int>(320, 0));
        }
    }
    Screen s;
    s.set_mode(ScreenMode::ega640);
    s.fill_span(0, -1, 10, 1);  // rows off the screen are ignored
    s.fill_span(0, 200, 10, 1);
    const uint8_t pattern[] = {1, 2, 3, 17};
    // Clipping must skip the source too: pixel 0 takes pattern[2], and pixel 1 takes pattern[3],
    // 17, which shows as 1 in 16 colours.
    s.copy_span(-2, 0, 4, pattern);  // the first two fall off the left edge
    EXPECT_EQ(s.get(0, 0), 3);
    EXPECT_EQ(s.get(1, 0), 1);
    EXPECT_EQ(s.get(2, 0), 0);
}

TEST(PcScreen, VersionFollowsRealChanges) {
    Screen s;
    const uint64_t v_text = s.version();
    s.set_mode(ScreenMode::ega640);
    EXPECT_GT(s.version(), v_text);  // a new mode is a change

    // Taken after the mode change, so that writes which alter no pixel can be held to exact
    // equality.
    const uint64_t v0 = s.version();
    s.set(5, 40, 0);              // already 0
    s.fill_span(0, 41, 100, 16);  // 16 shows as 0
    const uint8_t zeros[8] = {};
    s.copy_span(3, 42, 8, zeros);
    s.set(700, 40, 3);  // off the screen
    s.fill_span(0, 200, 10, 3);
    EXPECT_EQ(s.version(), v0);

    struct Change {
        const char* what;
        void (*make)(Screen&);
    };
    // The changes run in order on one screen, so each must differ from what the earlier ones left.
    // The filled span is cut to 600 to 639 and still counts.
    const Change changes[] = {
        {"pixel", [](Screen& t) { t.set(5, 70, 2); }},
        {"filled span", [](Screen& t) { t.fill_span(600, 30, 100, 4); }},
        {"copied span",
         [](Screen& t) {
             const uint8_t one[1] = {9};
             t.copy_span(639, 120, 1, one);
         }},
        {"palette", [](Screen& t) { t.set_cga_palette(1); }},
        {"whole fill", [](Screen& t) { t.fill(3); }},
    };
    for (const Change& c : changes) {
        // Read again for each change, so an earlier rise can't hide one that leaves the version
        // alone.
        const uint64_t before = s.version();
        c.make(s);
        EXPECT_GT(s.version(), before) << c.what;
    }
    EXPECT_EQ(s.get(639, 199), 3);
}

}  // namespace
