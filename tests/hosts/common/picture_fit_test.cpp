#include "hosts/common/picture_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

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
        EXPECT_LE(std::abs(f.x - (c.window_w - f.x - f.width)), 1);  // centred
        EXPECT_LE(std::abs(f.y - (c.window_h - f.y - f.height)), 1);
        // The whole-factor image is the smallest one not smaller than the picture
        // (so the smooth step only ever shrinks it, by less than half).
        EXPECT_GE(c.screen_w * f.factor_x, f.width);
        EXPECT_GE(c.screen_h * f.factor_y, f.height);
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
    EXPECT_EQ(wide.x, 200);
    EXPECT_EQ(wide.y, 0);
    EXPECT_EQ(wide.width, 1200);
}

TEST(PictureFit, WindowScaleFitsFourFifthsOfTheDisplay) {
    struct Case {
        int w, h, scale;
    } cases[] = {{1920, 1080, 3}, {2560, 1440, 4}, {3840, 2160, 7}, {1280, 1024, 3},
                 {1024, 768, 2},  {640, 480, 1},   {300, 200, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(hosts::fitting_scale(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST(PictureFit, TheWindowNeverHasFewerPixelsAcrossThanTheWidestScreen) {
    struct Case {
        int scale, display_w, display_h, width, height;
    } cases[] = {
        {1, 0, 0, 640, 480},       {2, 0, 0, 1280, 960},        {3, 1920, 1080, 1920, 1440},
        {0, 1920, 1080, 960, 720}, {0, 3840, 2160, 2240, 1680}, {0, 1024, 768, 640, 480},
        {0, 640, 480, 640, 480},   {0, 300, 200, 640, 480},     {0, 0, 0, 640, 480},
    };
    for (const Case& c : cases) {
        const hosts::WindowSize size =
            hosts::initial_window_size(c.scale, c.display_w, c.display_h);
        EXPECT_EQ(size.width, c.width) << "scale " << c.scale << " on " << c.display_w;
        EXPECT_EQ(size.height, c.height) << "scale " << c.scale << " on " << c.display_w;
        EXPECT_GE(size.width, 640);
    }
}

}  // namespace
