/*
 * Checks the software scaler from several sides: exact blocks at whole factors, the per-axis taps,
 * a floating-point reference, and a partial update against a full one. The tests draw the same
 * kind of patterned screen, scale it into a packed 32-bit buffer and compare pixels. A partial
 * update relies on the buffer still holding the previous picture, so there the order of calls
 * matters; elsewhere each picture comes from a new scaler.
 */
#include "hosts/desktop/sharp_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using hosts::SharpScaler;

// Fills the screen with colour indices in which neighbours along a row always differ: the step is
// 7 plus a change of -4 to 4, so 3 to 11 modulo 16. A sample taken one column off therefore shows
// up.
pc::Screen patterned_screen(pc::ScreenMode mode) {
    pc::Screen screen;
    screen.set_mode(mode);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            screen.set(x, y, static_cast<uint8_t>((x * 7 + y * 3 + (x * y) % 5) & 15));
    return screen;
}

// Scales with a new scaler, so nothing from an earlier picture can leak in. Rows are packed: pixel
// x, y lies at y * width + x.
std::vector<uint32_t> scaled(const pc::Screen& screen, int width, int height) {
    SharpScaler scaler;
    std::vector<uint32_t> out(static_cast<size_t>(width) * height);
    scaler.scale(screen, width, height, out.data(), width);
    return out;
}

int channel(uint32_t c, int shift) {
    return static_cast<int>((c >> shift) & 0xFF);
}

TEST(SharpScaler, WholeMultiplesGiveEqualBlocksOfPureColour) {
    pc::Screen screen = patterned_screen(pc::ScreenMode::tandy320);
    std::vector<uint32_t> out = scaled(screen, 1280, 800);
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 1280; ++x)
            ASSERT_EQ(out[y * 1280 + x], 0xFF000000u | screen.rgb_of(screen.get(x / 4, y / 4)))
                << x << "," << y;
}

TEST(SharpScaler, EachPixelKeepsAnEvenWidthWithAtMostOneMixedPixelAtEachEdge) {
    struct Case {
        int source, target;
    } cases[] = {{640, 960}, {320, 960}, {200, 720}, {200, 1080}, {640, 1440}, {320, 427}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source << " -> " << c.target);
        std::vector<SharpScaler::Tap> taps = SharpScaler::taps(c.source, c.target);
        std::vector<int> pure(c.source, 0), mixed(c.source, 0);
        int last = 0;
        for (const SharpScaler::Tap& t : taps) {
            ASSERT_GE(t.a, last);  // left to right
            last = t.a;
            // Weight 0 means the output pixel is source pixel a alone, so b is not checked.
            if (t.weight == 0) {
                ++pure[t.a];
            } else {
                ASSERT_EQ(t.b, t.a + 1);  // only neighbours mix
                // Booked to the left pixel of the pair, so mixed[i] counts the outputs on the edge
                // between i and i + 1.
                ++mixed[t.a];
            }
        }
        for (int m : mixed) EXPECT_LE(m, 1);
        auto [low, high] = std::minmax_element(pure.begin(), pure.end());
        EXPECT_LE(*high - *low, 1);
        // Integer division: 200 to 1080 gives 5, so each source pixel needs at least 4 pure
        // outputs; 640 to 960 gives 1, so none are required.
        EXPECT_GE(*low, c.target / c.source - 1);
    }
}

// The picture the graphics card makes: each pixel enlarged by the whole
// factors, then sampled linearly at the centre of every output pixel.
uint32_t reference_pixel(const pc::Screen& screen, int width, int height, int x, int y) {
    // Rounded up, so the enlarged picture is never smaller than the output: 640 columns shown in
    // 960 use factor 2, and 200 rows in 720 use factor 4.
    const int kx = (width + screen.width() - 1) / screen.width();
    const int ky = (height + screen.height() - 1) / screen.height();
    const int ew = screen.width() * kx, eh = screen.height() * ky;
    // The halves convert between pixel centres and indices. With 640 columns enlarged to 1280 and
    // shown in 960, output 1 lands at 1.5, midway between enlarged columns 1 and 2, which are
    // screen pixels 0 and 1. The clamp only catches rounding at the ends.
    double ex = std::clamp((x + 0.5) * ew / width - 0.5, 0.0, ew - 1.0);
    double ey = std::clamp((y + 0.5) * eh / height - 0.5, 0.0, eh - 1.0);
    int x0 = static_cast<int>(ex), y0 = static_cast<int>(ey);
    int x1 = std::min(x0 + 1, ew - 1), y1 = std::min(y0 + 1, eh - 1);
    double fx = ex - x0, fy = ey - y0;
    auto at = [&](int px, int py) { return screen.rgb_of(screen.get(px / kx, py / ky)); };
    uint32_t result = 0xFF000000u;
    for (int shift : {0, 8, 16}) {
        double top = channel(at(x0, y0), shift) * (1 - fx) + channel(at(x1, y0), shift) * fx;
        double bottom = channel(at(x0, y1), shift) * (1 - fx) + channel(at(x1, y1), shift) * fx;
        result |= static_cast<uint32_t>(std::lround(top * (1 - fy) + bottom * fy)) << shift;
    }
    return result;
}

TEST(SharpScaler, MatchesEnlargingByWholeFactorsThenFittingSmoothly) {
    struct Case {
        pc::ScreenMode mode;
        int width, height;
    } cases[] = {{pc::ScreenMode::ega640, 960, 720},
                 {pc::ScreenMode::cga320, 1024, 768},
                 {pc::ScreenMode::ega640, 427, 320}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        pc::Screen screen = patterned_screen(c.mode);
        std::vector<uint32_t> out = scaled(screen, c.width, c.height);
        int worst = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                uint32_t want = reference_pixel(screen, c.width, c.height, x, y);
                uint32_t got = out[static_cast<size_t>(y) * c.width + x];
                for (int shift : {0, 8, 16})
                    worst = std::max(worst, std::abs(channel(got, shift) - channel(want, shift)));
            }
        }
        // The reference works in doubles and rounds once; the allowance of 2 steps in 255 covers a
        // scaler that rounds differently.
        EXPECT_LE(worst, 2);
    }
}

TEST(SharpScaler, ScalingTheChangedAreaAloneGivesTheWholePicture) {
    // The screen changes in a rectangle; scaling only it over the old picture
    // must give what scaling the new screen whole gives, and touch nothing
    // outside the area it says it wrote, which is no more than the
    // rectangle's share of the picture and a pixel or so either side.
    struct Case {
        pc::ScreenMode mode;
        int width, height;
        // In screen pixels with both ends included: {0, 57, 639, 61} is columns 0 to 639 of rows
        // 57 to 61.
        SharpScaler::Area changed;
    } cases[] = {{pc::ScreenMode::ega640, 960, 720, {0, 0, 639, 0}},
                 {pc::ScreenMode::ega640, 960, 720, {0, 57, 639, 61}},
                 {pc::ScreenMode::ega640, 1280, 960, {300, 20, 317, 45}},
                 {pc::ScreenMode::ega640, 1000, 750, {639, 199, 639, 199}},
                 {pc::ScreenMode::cga320, 1000, 750, {0, 199, 0, 199}},
                 {pc::ScreenMode::tandy320, 427, 320, {17, 100, 18, 140}}};
    for (const Case& c : cases) {
        const SharpScaler::Area& a = c.changed;
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " columns " << a.left
                                        << ".." << a.right << " rows " << a.top << ".."
                                        << a.bottom);
        pc::Screen before = patterned_screen(c.mode), after = before;
        // 15 - c never equals c, because 15 is odd, so every pixel in the rectangle is set to a
        // new index.
        for (int y = a.top; y <= a.bottom; ++y)
            for (int x = a.left; x <= a.right; ++x)
                after.set(x, y, static_cast<uint8_t>(15 - after.get(x, y)));
        // The same scaler and buffer serve both calls, since the second writes only part of the
        // picture and the rest must already be there.
        SharpScaler scaler;
        std::vector<uint32_t> out(static_cast<size_t>(c.width) * c.height);
        scaler.scale(before, c.width, c.height, out.data(), c.width);
        const std::vector<uint32_t> old_picture = out;
        const SharpScaler::Area written =
            scaler.scale(after, c.width, c.height, out.data(), c.width, a);
        EXPECT_EQ(out, scaled(after, c.width, c.height));
        ASSERT_FALSE(written.empty());
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const size_t i = static_cast<size_t>(y) * c.width + x;
                // Pixels inside the written area may keep their old value; only changes outside it
                // are wrong.
                if (out[i] == old_picture[i]) continue;
                ASSERT_TRUE(x >= written.left && x <= written.right && y >= written.top &&
                            y <= written.bottom)
                    << x << "," << y;
            }
        const double across = static_cast<double>(c.width) / before.width();
        const double down = static_cast<double>(c.height) / before.height();
        // Both sides count output pixels. Columns 300 to 317 at double width allow 18 * 2 + 3 =
        // 39.
        EXPECT_LE(written.right - written.left + 1, (a.right - a.left + 1) * across + 3);
        EXPECT_LE(written.bottom - written.top + 1, (a.bottom - a.top + 1) * down + 3);
    }
    // Nothing changed, nothing written.
    pc::Screen screen = patterned_screen(pc::ScreenMode::ega640);
    // Even a scaler that has drawn nothing yet must take an empty area as no work, not as a
    // request for the whole picture.
    SharpScaler scaler;
    std::vector<uint32_t> out(960 * 720);
    EXPECT_TRUE(scaler.scale(screen, 960, 720, out.data(), 960, SharpScaler::Area{}).empty());
}

}  // namespace
