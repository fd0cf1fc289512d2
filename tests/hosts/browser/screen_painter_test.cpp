// The screen into the page's canvas: the first paint and a new mode or
// palette send every row, later paints only the runs of rows that changed,
// in the colours the adapter shows; text mode is a black 320x200 screen.
#include "hosts/browser/screen_painter.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fake_page.h"

namespace {

struct Painter : testing::Test {
    void SetUp() override { fake_page::reset(); }
    // The runs painted since the last look: (first row, rows).
    std::vector<std::pair<int, int>> runs() {
        std::vector<std::pair<int, int>> r;
        for (const fake_page::Paint& p : fake_page::page().paints) r.push_back({p.y0, p.rows});
        fake_page::page().paints.clear();
        return r;
    }
    using Runs = std::vector<std::pair<int, int>>;
    pc::Screen screen;
    hosts::ScreenPainter painter;
};

TEST_F(Painter, PaintsEveryRowFirstThenOnlyTheRunsThatChanged) {
    screen.set_mode(pc::ScreenMode::ega640);
    painter.paint(screen);
    EXPECT_EQ(runs(), (Runs{{0, 200}}));
    EXPECT_EQ(painter.painted_version(), screen.version());
    painter.paint(screen);  // nothing new
    EXPECT_EQ(runs(), Runs{});

    for (int y : {10, 11, 12, 50}) screen.set(3, y, 14);
    screen.set(639, 199, 1);
    painter.paint(screen);
    EXPECT_EQ(runs(), (Runs{{10, 3}, {50, 1}, {199, 1}}));
    // A new version with the same pixels sends nothing.
    screen.touch();
    painter.paint(screen);
    EXPECT_EQ(runs(), Runs{});
    EXPECT_EQ(painter.painted_version(), screen.version());
}

TEST_F(Painter, SendsTheColoursTheAdapterShows) {
    struct Case {
        const char* name;
        pc::ScreenMode mode;
        int palette;
        uint8_t colour;
        uint32_t rgb;
        int width;
    };
    for (const Case& c : {Case{"EGA yellow", pc::ScreenMode::ega640, 0, 14, 0xFFFF55, 640},
                          Case{"Tandy blue", pc::ScreenMode::tandy320, 0, 1, 0x0000AA, 320},
                          Case{"CGA 0, colour 3", pc::ScreenMode::cga320, 0, 3, 0xFFFF55, 320},
                          Case{"CGA 1, colour 3", pc::ScreenMode::cga320, 1, 3, 0xFFFFFF, 320}}) {
        fake_page::reset();
        pc::Screen s;
        hosts::ScreenPainter p;
        s.set_mode(c.mode);
        s.set_cga_palette(c.palette);
        s.set(5, 7, c.colour);
        p.paint(s);
        const std::vector<fake_page::Paint>& paints = fake_page::page().paints;
        ASSERT_EQ(paints.size(), 1u) << c.name;
        ASSERT_EQ(paints[0].width, c.width) << c.name;
        EXPECT_EQ(paints[0].height, 200) << c.name;
        const uint8_t* px = &paints[0].rgba[(7 * c.width + 5) * 4];
        EXPECT_EQ((px[0] << 16) | (px[1] << 8) | px[2], static_cast<int>(c.rgb)) << c.name;
        EXPECT_EQ(px[3], 255) << c.name;
        const uint8_t* background = &paints[0].rgba[0];
        EXPECT_EQ(background[0] | background[1] | background[2], 0) << c.name;
    }
}

TEST_F(Painter, ANewModeOrPaletteSendsEveryRowTextModeIsBlack) {
    screen.set_mode(pc::ScreenMode::cga320);
    screen.set(1, 1, 2);
    painter.paint(screen);
    runs();
    screen.set_cga_palette(1);  // the same pixels in other colours
    painter.paint(screen);
    EXPECT_EQ(runs(), (Runs{{0, 200}}));

    screen.set_mode(pc::ScreenMode::text);
    screen.write_text("RETURN TO DOS");
    painter.paint(screen);
    const std::vector<fake_page::Paint> paints = fake_page::page().paints;
    EXPECT_EQ(runs(), (Runs{{0, 200}}));
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0].width, 320);
    for (size_t i = 0; i < paints[0].rgba.size(); i += 4)
        ASSERT_EQ(paints[0].rgba[i] | paints[0].rgba[i + 1] | paints[0].rgba[i + 2], 0) << i / 4;
    // More text: still black, nothing to send.
    screen.write_text("\nY");
    painter.paint(screen);
    EXPECT_EQ(runs(), Runs{});

    screen.set_mode(pc::ScreenMode::ega640);
    painter.paint(screen);
    EXPECT_EQ(runs(), (Runs{{0, 200}}));
}

}  // namespace
