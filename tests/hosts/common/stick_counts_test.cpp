/*
 * Checks that axis positions from -32768 to 32767 map to counts 0 to 255, as -1 does to 127.
 */
#include "hosts/common/stick_counts.h"

#include <gtest/gtest.h>

namespace {

TEST(StickCounts, AxisSpansTheWholeCountRange) {
    struct Case {
        int axis, count;
    } cases[] = {{-32768, 0},  {-16384, 64}, {-1, 127}, {0, hosts::centre_count},
                 {16384, 192}, {32767, 255}};
    for (const Case& c : cases) EXPECT_EQ(hosts::axis_count(c.axis), c.count) << c.axis;
}

}  // namespace
