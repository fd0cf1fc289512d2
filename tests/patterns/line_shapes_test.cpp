// The line shapes of the MASTERY rows: thirty points wide and two thick,
// joined at spacing 30 and broken at 36.
#include <gtest/gtest.h>

#include <vector>

#include "patterns/pattern_pictures.h"
#include "support/pattern_pictures_screen.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

using testing_support::kind_colours;

namespace {

class LineShapes : public testing_support::PatternPicturesScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, LineShapes, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(LineShapes, LineShapesAreThirtyWideAndTwoThick) {
    for (int16_t shape = 1; shape <= line_shape_count; ++shape) {
        SCOPED_TRACE(testing::Message() << "shape " << shape);
        clear();
        draw_line_shape(100, 56, shape, LIGHTCYAN);
        const Extent e = lit_extent();
        const int end = 130;
        EXPECT_EQ(e.x0, 100);
        EXPECT_EQ(e.x1, end);
        EXPECT_GE(e.y0, 56 - 15);
        EXPECT_LE(e.y1, 57 + 15);
        // Both ends on the base line, two points thick.
        for (int y : {56, 57}) {
            EXPECT_EQ(pixel(100, y), LIGHTCYAN);
            EXPECT_EQ(pixel(end, y), LIGHTCYAN);
        }
        EXPECT_EQ(pixel(100, 55), 0);
        EXPECT_EQ(pixel(100, 58), 0);
    }
    for (int16_t shape : {0, 31, -4}) {
        clear();
        draw_line_shape(100, 56, shape, LIGHTCYAN);
        EXPECT_EQ(lit_extent().lit, 2) << "only the two pen dots";
        EXPECT_EQ(pixel(100, 56), LIGHTCYAN);
        EXPECT_EQ(pixel(100, 57), LIGHTCYAN);
    }
}

TEST_P(LineShapes, LineShapesJoinAtLevelFourAndBreakAtLevelOne) {
    for (int16_t step : {30, 36}) {
        clear();
        for (int16_t i = 0; i < 8; ++i)
            draw_line_shape(static_cast<int16_t>(10 + step * i), 56,
                            static_cast<int16_t>(5 + 3 * i), LIGHTCYAN);
        // Columns with nothing lit between the first and the last shape.
        int empty = 0;
        for (int x = 10; x <= 10 + step * 7 + 30; ++x) {
            bool lit = false;
            for (int y = 40; y < 75; ++y) lit = lit || pixel(x, y);
            empty += !lit;
        }
        EXPECT_EQ(empty, step == 30 ? 0 : 7 * 5) << "spacing " << step;
    }
    // Every shape joins the next at spacing 30, device point by device point
    // (on the EGA a shape one point short leaves a dark device column).
    for (int16_t first = 1; first <= line_shape_count; first += 8) {
        clear();
        for (int16_t i = 0; i < 8; ++i)
            draw_line_shape(static_cast<int16_t>(10 + 30 * i), 56,
                            static_cast<int16_t>((first + i - 1) % line_shape_count + 1),
                            LIGHTCYAN);
        for (int x = 10 * scale_x; x <= (10 + 30 * 8) * scale_x; ++x) {
            bool lit = false;
            for (int y = 40; y < 75; ++y) lit = lit || pc.machine.screen.get(x, y);
            EXPECT_TRUE(lit) << "device column " << x << ", shapes from " << first;
        }
    }
}

}  // namespace
