/*
 * Checks the arithmetic of showing the PC's screen in a window. fit_picture places a 4:3 picture
 * inside a window of given size and picks the whole factors the screen is first enlarged by;
 * initial_window picks the size a window opens with, its minimum and a note for the user. Both are
 * called on plain numbers and no window is opened. One test checks rules that hold for any size,
 * the others exact results.
 */
#include "hosts/common/picture_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

TEST(PictureFit, FitsA43PictureCentredWithWholeFactorsAtLeastAsLarge) {
    struct Case {
        int window_w, window_h, screen_w, screen_h;
    } cases[] = {
        {640, 480, 320, 200}, {960, 720, 640, 200}, {1920, 1080, 640, 200}, {1920, 1080, 320, 200},
        {800, 400, 320, 200}, {500, 900, 640, 200}, {320, 240, 640, 200},   {1023, 767, 320, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window_w << "x" << c.window_h << " showing "
                                        << c.screen_w << "x" << c.screen_h);
        hosts::PictureFit f = hosts::fit_picture(c.window_w, c.window_h, c.screen_w, c.screen_h);
        // 4:3, to the pixel, touching the window on two sides.
        EXPECT_LE(std::abs(f.width * 3 - f.height * 4), 4);
        EXPECT_TRUE(f.width == c.window_w || f.height == c.window_h);
        EXPECT_LE(f.x + f.width, c.window_w);
        EXPECT_LE(f.y + f.height, c.window_h);
        // The margins may differ by one pixel, since an odd remainder cannot be halved.
        EXPECT_LE(std::abs(f.x - (c.window_w - f.x - f.width)), 1);  // centred
        EXPECT_LE(std::abs(f.y - (c.window_h - f.y - f.height)), 1);
        // The whole-factor image is the smallest one not smaller than the picture
        // (so the smooth step only ever shrinks it, by less than half).
        EXPECT_GE(c.screen_w * f.factor_x, f.width);
        EXPECT_GE(c.screen_h * f.factor_y, f.height);
        // One factor less must fall short. For 640x200 in a 1920x1080 window the picture is
        // 1440x1080: 3 x 640 = 1920 covers the width and 2 x 640 = 1280 does not; 6 x 200 = 1200
        // covers the height and 5 x 200 = 1000 does not.
        EXPECT_LT(c.screen_w * (f.factor_x - 1), std::max(f.width, c.screen_w));
        EXPECT_LT(c.screen_h * (f.factor_y - 1), std::max(f.height, c.screen_h));
    }
}

TEST(PictureFit, ExactMultiplesNeedNoSmoothing) {
    hosts::PictureFit f = hosts::fit_picture(1280, 960, 640, 200);
    EXPECT_EQ(f.width, 1280);
    EXPECT_EQ(f.height, 960);
    EXPECT_EQ(f.factor_x, 2);
    EXPECT_EQ(f.factor_y, 5);  // 1000 rows, shrunk to 960
    hosts::PictureFit wide = hosts::fit_picture(1600, 900, 320, 200);
    // The height decides here: 900 rows allow 1200 columns, and the 400 left over are split into
    // 200 on each side.
    EXPECT_EQ(wide.x, 200);
    EXPECT_EQ(wide.y, 0);
    EXPECT_EQ(wide.width, 1200);
}

TEST(PictureFit, TheWindowIsTheLargestWholeFactorOfTheLeastSizeThatFits) {
    // scale, the display's usable area, the window and its minimum, what --scale=N
    // was reduced to ("" when it was not).
    struct Case {
        // A scale of 0 means none was asked for, and the largest factor that fits is taken: 1440
        // rows hold 3 x 480, but 1400 rows only 2 x 480.
        int scale, display_w, display_h, width, height, min_w, min_h;
        const char* using_;
    } cases[] = {
        {0, 1920, 1080, 1280, 960, 640, 480, ""},
        {0, 1920, 1040, 1280, 960, 640, 480, ""},
        {0, 1280, 720, 640, 480, 640, 480, ""},
        {0, 2560, 1440, 1920, 1440, 640, 480, ""},
        {0, 2560, 1400, 1280, 960, 640, 480, ""},
        {0, 3840, 2160, 2560, 1920, 640, 480, ""},
        {0, 800, 600, 640, 480, 640, 480, ""},
        {0, 640, 480, 640, 480, 640, 480, ""},
        {0, 1279, 959, 640, 480, 640, 480, ""},
        {2, 1920, 1080, 1280, 960, 640, 480, ""},
        {1, 1280, 720, 640, 480, 640, 480, ""},
        {3, 1280, 720, 640, 480, 640, 480, "1"},
        {16, 3840, 2160, 2560, 1920, 640, 480, "4"},
        {3, 1920, 1080, 1280, 960, 640, 480, "2"},
        // Smaller than the least size: the largest 4:3 that fits, which is then the minimum.
        {0, 600, 400, 532, 399, 532, 399, ""},
        {0, 639, 1000, 636, 477, 636, 477, ""},
        {0, 1000, 479, 636, 477, 636, 477, ""},
        {2, 600, 400, 532, 399, 532, 399, "532x399"},
        // A display of unknown size: N times the least size, as asked.
        {0, 0, 0, 640, 480, 640, 480, ""},
        {3, 0, 0, 1920, 1440, 640, 480, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "scale " << c.scale << " on " << c.display_w << "x" << c.display_h);
        const hosts::InitialWindow window =
            hosts::initial_window(c.scale, c.display_w, c.display_h);
        EXPECT_EQ(window.size.width, c.width);
        EXPECT_EQ(window.size.height, c.height);
        EXPECT_EQ(window.minimum.width, c.min_w);
        EXPECT_EQ(window.minimum.height, c.min_h);
        // Stricter than fit_picture, which may be off by a rounding remainder: the sides are one
        // whole number times 4 and 3. On 600x400 that number is 133, giving 532x399, because 134
        // would need 402 rows.
        EXPECT_EQ(window.size.width * 3, window.size.height * 4);  // 4:3 exactly
        // With an unknown display, given as 0x0, there is nothing to hold the window to.
        if (c.display_w > 0) {
            EXPECT_LE(window.size.width, c.display_w);
            EXPECT_LE(window.size.height, c.display_h);
        }
        // An empty using_ demands an empty note, so a scale that fits must say nothing. Otherwise
        // the note names the factor used instead: 16 on 3840x2160 becomes 4, as 5 x 480 = 2400
        // rows are too many.
        const std::string expected_note =
            *c.using_ ? "miraboo: --scale=" + std::to_string(c.scale) +
                            " does not fit the screen (" + std::to_string(c.display_w) + "x" +
                            std::to_string(c.display_h) + "); using " + c.using_
                      : "";
        EXPECT_EQ(window.note, expected_note);
    }
}

// Spells the note out in full, where the table above puts it together from parts. Twice 480 is
// 960, more than 720 rows, hence 1.
TEST(PictureFit, TheNoteOnAScaleTooLargeReadsAsOneLine) {
    EXPECT_EQ(hosts::initial_window(3, 1280, 720).note,
              "miraboo: --scale=3 does not fit the screen (1280x720); using 1");
}

}  // namespace
