#include "hosts/art/icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "pc/screen.h"

namespace {

constexpr int small_sizes[] = {16, 24, 32};

// The grey level a pixel of the icon shows over a backdrop of grey level backdrop.
double luma_over(uint32_t argb, double backdrop) {
    const double alpha = (argb >> 24) / 255.0;
    const double luma =
        0.299 * ((argb >> 16) & 0xFF) + 0.587 * ((argb >> 8) & 0xFF) + 0.114 * (argb & 0xFF);
    return luma * alpha + backdrop * (1 - alpha);
}

// The opaque pixels a panel of grey level backdrop swallows: those the panel
// reaches from the icon's border through pixels that do not stand out from it
// and that have no pixel standing out among their eight neighbours. A dark part
// rimmed with light (or a light part rimmed with dark) loses only its rim.
int lost_on(const art::ArgbImage& icon, double backdrop) {
    const int w = icon.width, h = icon.height;
    auto shows = [&](int x, int y) {
        return std::abs(luma_over(icon.at(x, y), backdrop) - backdrop) > 60;
    };
    std::vector<char> reached(static_cast<size_t>(w) * h, 0);
    std::vector<std::pair<int, int>> todo;
    for (int x = 0; x < w; ++x) todo.insert(todo.end(), {{x, 0}, {x, h - 1}});
    for (int y = 0; y < h; ++y) todo.insert(todo.end(), {{0, y}, {w - 1, y}});
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (x < 0 || y < 0 || x >= w || y >= h || reached[y * w + x] || shows(x, y)) continue;
        reached[y * w + x] = 1;
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    int lost = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!reached[y * w + x] || (icon.at(x, y) >> 24) == 0) continue;
            bool beside_shown = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < w && ny < h && shows(nx, ny))
                        beside_shown = true;
                }
            if (!beside_shown) ++lost;
        }
    return lost;
}

TEST(Icon, SmallSizesAreDrawnPixelByPixelInTheGamesColours) {
    for (int size : small_sizes) {
        SCOPED_TRACE(testing::Message() << size << " px");
        const art::ArgbImage icon = art::draw_icon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        ASSERT_EQ(icon.pixels.size(), static_cast<size_t>(size) * size);
        int opaque = 0;
        for (uint32_t p : icon.pixels) {
            if ((p >> 24) == 0) continue;
            ASSERT_EQ(p >> 24, 0xFFu) << std::hex << p;  // no blurred edge
            ASSERT_NE(std::find(pc::standard_rgb.begin(), pc::standard_rgb.end(), p & 0xFFFFFF),
                      pc::standard_rgb.end())
                << std::hex << p;
            ++opaque;
        }
        EXPECT_GT(opaque, size * size / 3);  // the bee fills the icon
    }
}

TEST(Icon, SmallSizesLoseNothingOnALightOrADarkPanel) {
    for (int size : small_sizes)
        for (double backdrop : {255.0, 26.0, 60.0}) {
            SCOPED_TRACE(testing::Message() << size << " px on grey " << backdrop);
            EXPECT_EQ(lost_on(art::draw_icon(size), backdrop), 0);
        }
}

TEST(Icon, LargerSizesAreTheDrawnBeeScaled) {
    // A smooth downscale leaves partly transparent pixels along the edge.
    const art::ArgbImage icon = art::draw_icon(48);
    ASSERT_EQ(icon.width, 48);
    EXPECT_TRUE(std::any_of(icon.pixels.begin(), icon.pixels.end(),
                            [](uint32_t p) { return (p >> 24) != 0 && (p >> 24) != 0xFF; }));
}

TEST(Icon, MaskableIconKeepsTheBeeInTheSafeZoneOnAnOpaqueBackground) {
    for (int size : {48, 192, 512}) {
        SCOPED_TRACE(testing::Message() << size << " px");
        const art::ArgbImage icon = art::draw_maskable_icon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        const double centre = size / 2.0, safe_radius = art::maskable_safe_zone * size / 2;
        double farthest_bee = 0;
        int yellow = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const uint32_t p = icon.at(x, y);
                ASSERT_EQ(p >> 24, 0xFFu) << x << "," << y;
                const double distance = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
                if ((p & 0xFFFFFF) == art::maskable_background_rgb) continue;
                ASSERT_LE(distance, safe_radius) << x << "," << y << " " << std::hex << p;
                farthest_bee = std::max(farthest_bee, distance);
                if (((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) < 150)
                    ++yellow;
            }
        EXPECT_GT(farthest_bee, 0.75 * safe_radius);  // the bee fills the zone
        EXPECT_GT(yellow, size * size / 50);
    }
}

}  // namespace
