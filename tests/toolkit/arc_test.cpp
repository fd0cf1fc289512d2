// Arcs on both back-ends: the graphics library's ellipse (EGA, CGA) and our
// own tracer through the Tandy extension. Pixels are judged by their angle on
// the ellipse, the direction of (dx / x radius, dy / y radius) with y up.
#include "toolkit/arc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

constexpr double rad_per_deg = 1.0 / 57.295827908797776;

struct Pixel {
    int x, y;
};

// What one arc drew, seen from its device centre.
struct Drawn {
    int cx, cy, a, b;  // device centre and radii
    std::vector<Pixel> pixels;

    double angle(const Pixel& p) const {
        double u = static_cast<double>(p.x - cx) / a, v = static_cast<double>(cy - p.y) / b;
        double deg = std::atan2(v, u) * 180.0 / std::numbers::pi;
        return deg < 0 ? deg + 360.0 : deg;
    }
    // Some pixel lies within tol degrees of deg.
    bool lit_near(double deg, double tol) const {
        for (const Pixel& p : pixels) {
            double d = std::fabs(angle(p) - deg);
            if (std::min(d, 360.0 - d) <= tol) return true;
        }
        return false;
    }
    bool any_between(double from, double to) const {  // open range, from < to
        for (const Pixel& p : pixels)
            if (angle(p) > from && angle(p) < to) return true;
        return false;
    }
};

class ArcScreen {
   public:
    explicit ArcScreen(pc::Adapter adapter) : pc(adapter_config(adapter)) { display_init(); }

    // Clears, draws the arc, and collects what it lit (device radii as arc works them out).
    Drawn draw(int x, int y, int radius, double start, double end, double aspect) {
        pc.machine.screen.fill(0);
        arc(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(radius), WHITE,
            start, end, aspect);
        int a = radius * scale_x, b = radius;
        if (aspect < 1.0) b = static_cast<int>(radius * aspect);
        if (aspect > 1.0) a = static_cast<int>(radius * scale_x / aspect);
        Drawn d{x * scale_x, y, a ? a : 1, b ? b : 1, {}};
        const pc::Screen& s = pc.machine.screen;
        for (int py = 0; py < s.height(); ++py)
            for (int px = 0; px < s.width(); ++px)
                if (s.get(px, py)) d.pixels.push_back({px, py});
        return d;
    }
    TestPc pc;
};

class Arc : public testing::TestWithParam<pc::Adapter> {};

INSTANTIATE_TEST_SUITE_P(BackEnds, Arc, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Arc, UpperHalfCircleFromZeroTo178Degrees) {
    ArcScreen s(GetParam());
    pen_colour = 9;
    const Drawn d = s.draw(160, 100, 10, 0.0, 3.1, 1.0);
    EXPECT_EQ(pen_x, 160);
    EXPECT_EQ(pen_y, 100);
    EXPECT_EQ(pen_colour, 9);
    ASSERT_FALSE(d.pixels.empty());
    for (const Pixel& p : d.pixels) {
        EXPECT_LE(p.y, 100) << p.x << "," << p.y;
        EXPECT_LE(d.angle(p), 182.0) << p.x << "," << p.y;
    }
    for (int deg = 0; deg <= 178; deg += 2) EXPECT_TRUE(d.lit_near(deg, 4.0)) << deg;
    EXPECT_TRUE(d.lit_near(0.0, 0.5));   // the point at 3 o'clock
    EXPECT_TRUE(d.lit_near(90.0, 0.5));  // the top
}

TEST_P(Arc, RadiiFollowTheAspect) {
    ArcScreen s(GetParam());
    const int sx = GetParam() == pc::Adapter::ega ? 2 : 1;
    const struct {
        int radius;
        double aspect;
        int a, b;  // expected device radii
    } cases[] = {
        {20, 1.0, 20 * sx, 20},
        {20, 0.5, 20 * sx, 10},
        {20, 2.0, 10 * sx, 20},
        {10, 0.3, 10 * sx, 3},
        {4, 1.3, static_cast<int>(4 * sx / 1.3), 4},
        {1, 0.4, sx, 1},  // the y radius truncates to 0 and is drawn as 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius << " aspect " << c.aspect);
        const Drawn d = s.draw(100, 100, c.radius, 0.0, 0.0, c.aspect);
        int left = 9999, right = -1, top = 9999, bottom = -1;
        for (const Pixel& p : d.pixels) {
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
        EXPECT_EQ(left, 100 * sx - c.a);
        EXPECT_EQ(right, 100 * sx + c.a);
        EXPECT_EQ(top, 100 - c.b);
        EXPECT_EQ(bottom, 100 + c.b);
    }
}

TEST_P(Arc, EndZeroIsTheWholeEllipse) {
    ArcScreen s(GetParam());
    // 6.2831 radians make 360 degrees: on the Tandy the tracer draws the whole
    // ellipse without consulting (or filling) the limit tables.
    for (auto* t : {limit_a, limit_b, limit_c, limit_d})
        for (int i = 0; i < 9; ++i) t[i] = 0;
    const Drawn d = s.draw(150, 90, 30, 0.0, 0.0, 0.8);
    for (int deg = 0; deg < 360; deg += 3) EXPECT_TRUE(d.lit_near(deg, 2.0)) << deg;
    for (auto* t : {limit_a, limit_b, limit_c, limit_d})
        for (int i = 0; i < 9; ++i) EXPECT_EQ(t[i], 0);
}

TEST_P(Arc, StartAboveEndInOneQuadrantLeavesOnlyTheGap) {
    ArcScreen s(GetParam());
    const Drawn d = s.draw(150, 100, 30, 80 * rad_per_deg, 20 * rad_per_deg, 1.0);
    EXPECT_FALSE(d.any_between(23.0, 77.0));
    for (int deg = 0; deg <= 20; ++deg) EXPECT_TRUE(d.lit_near(deg, 2.5)) << deg;
    for (int deg = 80; deg < 360; ++deg) EXPECT_TRUE(d.lit_near(deg, 2.5)) << deg;
}

TEST_P(Arc, NothingForFlatOrNegativeArcs) {
    ArcScreen s(GetParam());
    const struct {
        int radius;
        double aspect;
    } cases[] = {{10, 0.0}, {10, -1.0}, {-5, 1.0}, {0, 1.0}, {10, std::nan("")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius << " aspect " << c.aspect);
        pen_x = 7;
        pen_y = 8;
        const Drawn d = s.draw(100, 100, c.radius, 0.0, 0.0, c.aspect);
        EXPECT_TRUE(d.pixels.empty());
        EXPECT_EQ(pen_x, 7);
        EXPECT_EQ(pen_y, 8);
    }
}

// For the same arc the library and the tracer light the same octants: CGA and
// Tandy share the device scale, so the arcs are the same size on both.
TEST(ArcBackEnds, TracerAndLibraryLightTheSameOctants) {
    // Angles (radians) and aspects of arcs the pictures draw.
    const struct {
        double start, end, aspect;
    } arcs[] = {
        {1.6, 0.3, 1.0},  {5.4, 4.3, 1.0},  {4.73, 5.38, 1.3}, {0.97, 3.75, 1.0},  {3.8, 5.6, 0.7},
        {3.5, 0.0, 1.0},  {0.2, 2.55, 0.8}, {4.7, 5.7, 1.0},   {2.1, 3.8, 1.4},    {5.5, 1.0, 1.4},
        {4.3, 2.0, 2.0},  {4.7, 0.2, 1.0},  {5.0, 2.0, 1.0},   {5.45, 3.95, 1.18}, {2.8, 1.5, 1.0},
        {5.8, 0.75, 0.8}, {3.0, 4.6, 3.0},  {0.7, 4.5, 1.0},   {0.5, 3.1, 0.5},    {3.3, 6.1, 0.8},
        {0.3, 6.0, 0.5},  {3.2, 0.0, 0.3},  {0.0, 3.1, 1.0},   {5.85, 0.9, 2.0},
    };
    constexpr double margin = 4.0;  // degrees kept clear of octant edges and arc ends
    auto octants = [&](const Drawn& d, int start_deg, int end_deg) {
        std::set<int> lit;
        for (const Pixel& p : d.pixels) {
            const double t = d.angle(p);
            const double in_octant = std::fmod(t, 45.0);
            auto near = [&](double e) {
                double x = std::fabs(t - e);
                return std::min(x, 360.0 - x) < margin;
            };
            if (in_octant < margin || in_octant > 45.0 - margin) continue;
            if (near(start_deg) || near(end_deg)) continue;
            lit.insert(static_cast<int>(t / 45.0));
        }
        return lit;
    };
    for (const auto& a : arcs) {
        SCOPED_TRACE(testing::Message() << a.start << " to " << a.end << " aspect " << a.aspect);
        const int start_deg = static_cast<int>(a.start * 57.295827908797776 + 0.5);
        const int end_deg =
            static_cast<int>((a.end == 0.0 ? 6.2831 : a.end) * 57.295827908797776 + 0.5);
        // The octants the arc passes, away from its ends and the octant edges.
        std::set<int> expected;
        for (double t = 0.25; t < 360.0; t += 0.5) {
            const bool in_arc = start_deg <= end_deg ? (t >= start_deg && t <= end_deg)
                                                     : (t >= start_deg || t <= end_deg);
            const double in_octant = std::fmod(t, 45.0);
            auto near = [&](double e) {
                double x = std::fabs(t - e);
                return std::min(x, 360.0 - x) < margin;
            };
            if (in_arc && in_octant >= margin && in_octant <= 45.0 - margin && !near(start_deg) &&
                !near(end_deg))
                expected.insert(static_cast<int>(t / 45.0));
        }
        std::set<int> library, tracer;
        {
            ArcScreen s(pc::Adapter::cga);
            library = octants(s.draw(150, 100, 40, a.start, a.end, a.aspect), start_deg, end_deg);
        }
        {
            ArcScreen s(pc::Adapter::tandy);
            tracer = octants(s.draw(150, 100, 40, a.start, a.end, a.aspect), start_deg, end_deg);
        }
        EXPECT_EQ(tracer, library);
        EXPECT_EQ(tracer, expected);
    }
}

}  // namespace
