// The Tandy's own ellipse tracer: whole ellipses true to their radii, ties
// that keep the course, the limit tables of an arc's ends and the sine table.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "support/test_pc.h"
#include "toolkit/arc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

// The tracer's whole ellipse: a closed curve of pixels on the true ellipse,
// symmetric both ways, drawn without the limit tables.
TEST(EllipseTracer, WholeEllipseIsClosedSymmetricAndTrue) {
    TestPc pc(adapter_config(pc::Adapter::tandy));
    display_init();
    const struct {
        int a, b;
    } radii[] = {{1, 1}, {3, 1}, {10, 10}, {40, 12}, {12, 40}, {90, 60}, {150, 99}};
    for (const auto& r : radii) {
        SCOPED_TRACE(testing::Message() << r.a << " by " << r.b);
        pc.machine.screen.fill(0);
        for (auto* t : {limit_a, limit_b, limit_c, limit_d})
            for (int i = 0; i < 9; ++i) t[i] = 0;
        set_colour(WHITE);
        trace_ellipse(static_cast<int16_t>(r.a), static_cast<int16_t>(r.b), 0, 360, 160, 100);
        for (auto* t : {limit_a, limit_b, limit_c, limit_d})
            for (int i = 0; i < 9; ++i) EXPECT_EQ(t[i], 0);
        const pc::Screen& s = pc.machine.screen;
        int count = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) {
                if (!s.get(x, y)) continue;
                ++count;
                const int dx = x - 160, dy = y - 100;
                EXPECT_TRUE(s.get(160 - dx, y) && s.get(x, 100 - dy)) << x << "," << y;
                // Within a pixel of the ellipse along the nearer axis.
                const double u = static_cast<double>(dx) / r.a, v = static_cast<double>(dy) / r.b;
                const double off = std::fabs(std::sqrt(u * u + v * v) - 1.0) * std::min(r.a, r.b);
                EXPECT_LE(off, 1.0) << x << "," << y;
                int neighbours = 0;
                for (int ny = y - 1; ny <= y + 1; ++ny)
                    for (int nx = x - 1; nx <= x + 1; ++nx)
                        neighbours += (nx != x || ny != y) && s.get(nx, ny);
                EXPECT_GE(neighbours, 2) << x << "," << y;
            }
        EXPECT_GE(count, 4 * std::max(r.a, r.b));
    }
}

// Where the midpoint decision is exactly 0 the tracer keeps its course: in the
// first half y stays (3 by 2: (1, 2) is followed by (2, 2), not (2, 1)); in
// the second half x stays (6 by 5: (5, 3) is followed by (5, 2), not (6, 2)).
TEST(EllipseTracer, TiesDoNotStep) {
    TestPc pc(adapter_config(pc::Adapter::tandy));
    display_init();
    const struct {
        int a, b;
        std::set<std::pair<int, int>> upper_right;  // (dx, dy up)
    } cases[] = {
        {3, 2, {{0, 2}, {1, 2}, {2, 2}, {3, 1}, {3, 0}}},
        {6, 5, {{0, 5}, {1, 5}, {2, 5}, {3, 4}, {4, 4}, {5, 3}, {5, 2}, {6, 1}, {6, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " by " << c.b);
        pc.machine.screen.fill(0);
        set_colour(WHITE);
        trace_ellipse(static_cast<int16_t>(c.a), static_cast<int16_t>(c.b), 0, 0, 100, 100);
        std::set<std::pair<int, int>> lit;
        for (int y = 80; y <= 100; ++y)
            for (int x = 100; x <= 120; ++x)
                if (pc.machine.screen.get(x, y)) lit.insert({x - 100, 100 - y});
        EXPECT_EQ(lit, c.upper_right);
    }
}

TEST(EllipseTracer, LimitTables) {
    // 0 to 178: quadrant 1 whole, quadrant 2 up to 178, the lower half never.
    set_limits(0, 178);
    const uint16_t n = 65535;
    EXPECT_EQ((std::vector<uint16_t>(limit_a + 1, limit_a + 9)),
              (std::vector<uint16_t>{10000, 0, n, n, 10000, 349, n, n}));
    EXPECT_EQ((std::vector<uint16_t>(limit_b + 1, limit_b + 9)),
              (std::vector<uint16_t>{0, 9994, n, n, 0, 10000, n, n}));
    EXPECT_EQ((std::vector<uint16_t>(limit_c + 1, limit_c + 9)),
              (std::vector<uint16_t>(limit_a + 1, limit_a + 9)));
    EXPECT_EQ((std::vector<uint16_t>(limit_d + 1, limit_d + 9)),
              (std::vector<uint16_t>(limit_b + 1, limit_b + 9)));

    // 80 to 20: every quadrant passed; quadrant 1 keeps both of its ends.
    set_limits(80, 20);
    EXPECT_EQ(limit_a[1], 10000);  // opened for the end at 80
    EXPECT_EQ(limit_b[1], 9397);   // |cos 20|
    EXPECT_EQ(limit_c[1], 1736);   // |cos 80|
    EXPECT_EQ(limit_d[1], 0);
    EXPECT_EQ(limit_a[5], 3420);  // |sin 20|
    EXPECT_EQ(limit_b[5], 0);
    EXPECT_EQ(limit_c[5], 10000);
    EXPECT_EQ(limit_d[5], 9848);  // |sin 80|
    for (int q = 2; q <= 4; ++q) {
        EXPECT_NE(limit_a[q], n);
        EXPECT_NE(limit_a[q + 4], n);
    }

    // Angles outside a turn are brought into it (instead of never finding
    // their quadrant): -90 to 450 is 270 to 90.
    auto tables = [] {
        std::vector<uint16_t> v;
        for (auto* t : {limit_a, limit_b, limit_c, limit_d}) v.insert(v.end(), t + 1, t + 9);
        return v;
    };
    set_limits(270, 90);
    const std::vector<uint16_t> in_turn = tables();
    set_limits(-90, 450);
    EXPECT_EQ(tables(), in_turn);
}

TEST(EllipseTracer, SineTable) {
    for (int k = 0; k <= 90; ++k)
        EXPECT_EQ(sine_table[k], std::lround(10000.0 * std::sin(k * std::numbers::pi / 180.0)))
            << k;
}

}  // namespace
