// The canvas primitives on both back-ends: device scaling, boxes, the pen,
// text cells, saved areas.
#include "toolkit/canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "support/test_pc.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

// Each TEST_P runs once per adapter on its own TestPc. The constructor body calls display_init
// only after pc is built, and that call sets the globals the tests read, such as scale_x, ext_mode
// and the colour slots. The tests draw in logical coordinates and read back device pixels through
// px, so they multiply x by scale_x themselves and leave y alone.
class Canvas : public testing::TestWithParam<pc::Adapter> {
   protected:
    Canvas() : pc(adapter_config(GetParam())) { display_init(); }
    int px(int dx, int dy) const { return pc.machine.screen.get(dx, dy); }
    // Copies the visible screen row by row, so two pictures compare with ==. The pen globals are
    // not part of it.
    std::vector<uint8_t> snapshot() const {
        std::vector<uint8_t> v;
        const auto& s = pc.machine.screen;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) v.push_back(s.get(x, y));
        return v;
    }
    TestPc pc;
};

TEST_P(Canvas, LogicalPointsLandOnScaledDevicePixels) {
    pen_to(100, 50, WHITE);
    EXPECT_EQ(px(100 * scale_x, 50), WHITE);
    EXPECT_EQ(pen_x, 100);
    EXPECT_EQ(pen_y, 50);
    EXPECT_EQ(pen_colour, WHITE);
    // At scale 2 the point at x 100 lands on device column 200, and column 201 must stay black
    // because a point is not widened.
    if (scale_x == 2) {
        EXPECT_EQ(px(201, 50), BLACK);  // one device pixel only
    }
}

TEST_P(Canvas, BoxFillCodes) {
    const int sx = scale_x;
    // fill 0: outline only, in the border colour.
    box(10, 10, 20, 20, YELLOW, 0, LIGHTRED);
    EXPECT_EQ(px(10 * sx, 10), LIGHTRED);
    EXPECT_EQ(px(20 * sx, 20), LIGHTRED);
    EXPECT_EQ(px(15 * sx, 15), BLACK);
    // The pen ends on the second corner and takes the box colour, not the border colour the
    // outline was drawn in.
    EXPECT_EQ(pen_x, 20);
    EXPECT_EQ(pen_y, 20);
    EXPECT_EQ(pen_colour, YELLOW);
    // fill 1, border 0: one solid colour.
    box(30, 10, 40, 20, YELLOW, 1, 0);
    // The loop steps in device pixels, so at scale 2 it visits columns 60 to 80, odd ones
    // included, and a gap left by the scaling would fail.
    for (int y = 10; y <= 20; ++y)
        for (int x = 30 * sx; x <= 40 * sx; ++x) ASSERT_EQ(px(x, y), YELLOW) << x << "," << y;
    EXPECT_EQ(px(41 * sx, 15), BLACK);
    // fill 13: only the line between the corners.
    box(50, 10, 60, 20, YELLOW, 13, WHITE);
    EXPECT_EQ(px(50 * sx, 10), WHITE);
    EXPECT_EQ(px(60 * sx, 20), WHITE);
    // The two corners off the diagonal must be black, which rules out an outline or a filled box.
    EXPECT_EQ(px(60 * sx, 10), BLACK);
    EXPECT_EQ(px(50 * sx, 20), BLACK);
    EXPECT_EQ(pen_x, 60);
}

TEST_P(Canvas, FilledBoxWithABorderColour) {
    // The graphics library's bar fills in the box colour; the Tandy bar fills
    // in the drawing colour, which is the border colour.
    box(10, 10, 20, 20, YELLOW, 1, LIGHTRED);
    int inside = px(15 * scale_x, 15);
    EXPECT_EQ(px(10 * scale_x, 10), LIGHTRED);
    EXPECT_EQ(inside, ext_mode ? LIGHTRED : YELLOW);
}

TEST_P(Canvas, TextCellOneOneStartsAtTheScreenCorner) {
    text_cell(1, 1, "H", WHITE);
    int lit = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < pc.machine.screen.width(); ++x)
            if (px(x, y) == WHITE) {
                ++lit;
                // The bound is not multiplied by scale_x: the letter is 8 device pixels wide on
                // every adapter.
                EXPECT_LT(x, 8);
                EXPECT_LT(y, 8);
            }
    // Without this count a call that drew nothing would pass the bounds above.
    EXPECT_GT(lit, 8);
}

TEST_P(Canvas, SavedAreaXorTwiceRestoresAndCopyMoves) {
    box(10, 10, 30, 30, LIGHTRED, 1, 0);
    box(15, 15, 25, 25, YELLOW, 1, 0);
    auto before = snapshot();
    void* buf = area_alloc(12, 12, 40, 40);
    ASSERT_NE(buf, nullptr);
    // The area takes in parts of both boxes and black ground beyond 30, so the round trip covers
    // several colours.
    area_save(12, 12, 40, 40, buf);
    area_restore(12, 12, buf, PUT_XOR);
    EXPECT_EQ(px(20 * scale_x, 20), BLACK);  // XOR over itself blanks
    // With the XOR above this makes four in all. Each pair cancels out, so an even number must
    // give back the first picture.
    area_restore(12, 12, buf, PUT_XOR);
    area_restore(12, 12, buf, PUT_XOR);
    area_restore(12, 12, buf, PUT_XOR);
    EXPECT_EQ(snapshot(), before);
    area_restore(100, 100, buf, PUT_COPY);
    // The point 8 right of and 8 below the saved corner was (20, 20), inside the yellow box, so
    // the copy shows yellow at (108, 108).
    EXPECT_EQ(px((100 + 8) * scale_x, 108), YELLOW);
    area_free(buf);
}

// A null buffer must be ignored by the save and by both ways of restoring.
TEST_P(Canvas, NullBuffersDoNothing) {
    auto before = snapshot();
    area_save(0, 0, 10, 10, nullptr);
    area_restore(0, 0, nullptr, PUT_COPY);
    area_restore(0, 0, nullptr, PUT_XOR);
    EXPECT_EQ(snapshot(), before);
}

TEST_P(Canvas, HostileCoordinatesStayOnScreen) {
    // The 16-bit extremes, small negatives and both sides of the 200, 320 and 640 edges, tried in
    // all 121 pairs.
    const int16_t v[] = {-32768, -1000, -1, 0, 199, 200, 319, 320, 639, 640, 32767};
    for (int16_t a : v)
        for (int16_t b : v) {
            // The colour is extreme too: 0 and 199 give colour 199, far above 15.
            pen_to(a, b, static_cast<int16_t>(a ^ b));
            box(a, b, b, a, static_cast<int16_t>(b), 1, 0);
            box(a, b, 5, 5, WHITE, 13, 0);
            fill_area(a, b, WHITE, 1, 0, static_cast<int16_t>(a));
            text_cell(a, b, "X", WHITE);
            // The result is not checked, so a null from area_alloc would go straight into the
            // calls below.
            void* buf = area_alloc(a, b, 10, 10);
            area_save(a, b, 10, 10, buf);
            area_restore(a, b, buf, PUT_COPY);
            area_restore(b, a, buf, PUT_XOR);
            area_free(buf);
        }
    // Nothing landed in the memory past the visible width of a 320-pixel mode
    // (the sanitizer build checks everything beyond the screen array).
    const auto& screen = pc.machine.screen;
    // Rows are indexed directly to reach the columns from width() up to max_width.
    for (int y = 0; y < pc::Screen::max_height; ++y)
        for (int x = screen.width(); x < pc::Screen::max_width; ++x)
            ASSERT_EQ(screen.row(y)[x], 0) << x << "," << y;
    EXPECT_EQ(screen.height(), 200);
}

INSTANTIATE_TEST_SUITE_P(Adapters, Canvas, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST(CanvasEga, TextCellAtTheLastCellOfTheEightyColumnGrid) {
    TestPc pc(adapter_config(pc::Adapter::ega));
    display_init();
    // With scale_x at 1, column 80 must start at 79 * 8 = 632 and row 25 at 24 * 8 = 192, the last
    // 8 by 8 cell of the screen.
    scale_x = 1;
    text_cell(25, 80, "H", WHITE);
    // Put back before the box and text_cells below, which count on the EGA's usual scale.
    scale_x = 2;
    bool lit = false;
    for (int y = 192; y < 200; ++y)
        for (int x = 632; x < 640; ++x) lit = lit || pc.machine.screen.get(x, y) == WHITE;
    EXPECT_TRUE(lit);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(pc.machine.screen.get(x, y), 0);
    // text_cells spreads letters 16 device pixels apart on an EGA.
    box(0, 0, 319, 199, BLACK, 1, 0);
    text_cells(1, 1, "II", WHITE);
    int first = -1, second = -1;
    // The first hit goes to first and a later one to second. Adding 4 on top of the loop's own
    // step skips the rest of a stem: after a hit at 3 the scan goes on at 8.
    for (int x = 0; x < 40; ++x)
        if (pc.machine.screen.get(x, 3) == WHITE) (first < 0 ? first : second) = x, x += 4;
    EXPECT_EQ(second - first, 16);
}

TEST(CanvasTandy, TextTakesTheTextColourOverAnyBackground) {
    TestPc pc(adapter_config(pc::Adapter::tandy));
    display_init();
    box(0, 0, 50, 7, LIGHTBLUE, 1, 0);  // a coloured band under the first cells
    text_cell(1, 1, "HH", YELLOW);
    text_cell(1, 10, "H", YELLOW);  // over black
    int yellow_on_band = 0, yellow_on_black = 0, others = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 88; ++x) {
            int c = pc.machine.screen.get(x, y);
            if (c == YELLOW)
                (x < 16 ? yellow_on_band : yellow_on_black)++;
            else if (c != LIGHTBLUE && c != BLACK)
                ++others;
        }
    EXPECT_GT(yellow_on_band, 0);
    // Two letters on the band must light exactly twice the pixels of one on black, so the
    // background neither adds nor removes any.
    EXPECT_EQ(yellow_on_band, 2 * yellow_on_black);
    EXPECT_EQ(others, 0);
}

}  // namespace
