/*
 * Pins the scaling of signed 16-bit stick positions to counts 0 to 255.
 */
#include "hosts/common/stick_counts.h"

#include <gtest/gtest.h>

namespace {

TEST(StickCounts, AxisSpansTheWholeCountRange) {
    // Fractions drop: -16384 lies 16384 above the minimum, and 16384 * 255 / 65535 = 63.75 gives
    // 63.
    struct Case {
        int axis, count;
    } cases[] = {{-32768, 0}, {-16384, 63}, {0, 127}, {16384, 191}, {32767, 255}};
    for (const Case& c : cases) EXPECT_EQ(hosts::axis_count(c.axis), c.count) << c.axis;
}

}  // namespace
