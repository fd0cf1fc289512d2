// PATTERNS' pictures of the garden and the field: the parts of the ear of
// wheat where the picture is composed, and the bunch of twenty-two grapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "patterns/pattern_pictures.h"
#include "patterns/patterns_game.h"
#include "support/pattern_pictures_screen.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/utils.h"

using testing_support::kind_colours;

namespace {

class GardenPictures : public testing_support::PatternPicturesScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, GardenPictures, testing_support::three_adapters(),
                         testing_support::adapter_name);

// The parts of the free-drawn pictures start where the pictures are composed:
// each point is lit in its part's colour.
TEST_P(GardenPictures, OwnPicturesStartTheirPartsAtTheirPlaces) {
    const Part parts[] = {
        {"wheat stalk", draw_wheat, 20, 55, LIGHTGREEN},
        {"wheat right grains", draw_wheat, 27, 11, LIGHTGREEN},
        {"wheat left grains", draw_wheat, 23, 16, LIGHTGREEN},
        {"wheat leaves", draw_wheat, 15, 55, LIGHTGREEN},
    };
    for (const Part& p : parts) {
        clear();
        p.draw(100, 30);
        EXPECT_EQ(pixel(100 + p.dx, 30 + p.dy), p.colour) << p.what;
    }
}

// The bunch of grapes: 22 round grapes, each a ring closed round a little of
// the fruit colour, packed inside the bunch's fill with nothing black inside
// the bunch but the grapes' shading.
TEST_P(GardenPictures, TheBunchHoldsTwentyTwoWholeGrapes) {
    for (int16_t colour : kind_colours()) {
        SCOPED_TRACE(testing::Message() << "colour " << colour);
        clear();
        draw_grapes(100, 30, colour);
        const int16_t fruit = colour >= 5 ? LIGHTRED : LIGHTMAGENTA;
        const auto& s = pc.machine.screen;
        const int w = s.width(), h = s.height();
        // Pieces of the fruit colour, 4-connected, below the leaves.
        std::vector<int> piece(static_cast<size_t>(w * h), -1);
        std::vector<int> sizes;
        for (int y0 = 48; y0 < 80; ++y0)
            for (int x0 = 0; x0 < w; ++x0) {
                if (s.get(x0, y0) != fruit || piece[y0 * w + x0] >= 0) continue;
                const int id = static_cast<int>(sizes.size());
                sizes.push_back(0);
                std::vector<std::pair<int, int>> todo{{x0, y0}};
                piece[y0 * w + x0] = id;
                while (!todo.empty()) {
                    auto [x, y] = todo.back();
                    todo.pop_back();
                    ++sizes[id];
                    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 48 || nx >= w || ny >= 80) continue;
                        if (s.get(nx, ny) != fruit || piece[ny * w + nx] >= 0) continue;
                        piece[ny * w + nx] = id;
                        todo.push_back({nx, ny});
                    }
                }
            }
        // A grape's inside is 3 x 3 points (and a device column more on the
        // EGA, whose lines are one device point wide); what shows between
        // the rings is slivers.
        int grapes = 0;
        for (int n : sizes) grapes += n >= 5 * scale_x && n <= 11 * scale_x;
        EXPECT_EQ(grapes, 22);
        // Black points inside the bunch, row by row between its first and
        // last lit point, are the shading (a few per grape) and nothing more
        // (on a CGA the rings are black too).
        if (graph_driver == 1) continue;
        int black_inside = 0;
        for (int y = 48; y < 80; ++y) {
            int x1 = -1, x2 = -1;
            for (int x = 0; x < w; ++x)
                if (s.get(x, y) != 0) x1 = x1 < 0 ? x : x1, x2 = x;
            for (int x = x1 + 1; x1 >= 0 && x < x2; ++x) black_inside += s.get(x, y) == 0;
        }
        EXPECT_LE(black_inside, 22 * 3 * scale_x);
    }
}

}  // namespace

// The bunch of grapes on a CGA, whose palette has no darker twin of the fruit
// colour to ring a grape with: twenty-two round berries, each lit by a glint
// and touching a neighbour corner to corner, wherever the PATTERNS row or
// its choice boxes put the bunch.
using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

// Where the bunch stands: the place's left edge and top (kind 18).
struct Place {
    const char* name;
    int16_t x, y;
};

const Place places[] = {
    {"in the row", 100, 30},
    {"in the row, an odd column", 57, 30},
    {"in a choice box", 180, 120},
};

// A berry: a piece of the fruit colour, its points joined left, right, up or down.
struct Berry {
    std::vector<std::pair<int, int>> points;
    int x0 = 1000, y0 = 1000, x1 = -1, y1 = -1;  // its bounding box
    bool has(int x, int y) const {
        return std::find(points.begin(), points.end(), std::pair{x, y}) != points.end();
    }
};

class CgaGrapes : public testing::Test {
   protected:
    CgaGrapes() : pc(adapter_config(pc::Adapter::cga)) {
        display_init();
        random_seed(5);
        kind_colour[18] = 2;  // a kind's colour on a CGA
    }

    int at(int x, int y) const {
        const auto& s = pc.machine.screen;
        return x < 0 || y < 0 || x >= s.width() || y >= s.height() ? BLACK : s.get(x, y);
    }

    // The pieces of the fruit colour below the leaves of the bunch at (x, y).
    std::vector<Berry> berries(int x, int y) const {
        const int16_t fruit = LIGHTRED;  // what both fruit colours show on a CGA
        std::vector<Berry> found;
        std::vector<std::pair<int, int>> seen;
        for (int py = y + 18; py < y + 50; ++py)
            for (int px = x - 20; px < x + 60; ++px) {
                if (at(px, py) != fruit) continue;
                if (std::find(seen.begin(), seen.end(), std::pair{px, py}) != seen.end()) continue;
                Berry b;
                std::vector<std::pair<int, int>> todo{{px, py}};
                seen.push_back({px, py});
                while (!todo.empty()) {
                    const auto [qx, qy] = todo.back();
                    todo.pop_back();
                    b.points.push_back({qx, qy});
                    b.x0 = std::min(b.x0, qx), b.x1 = std::max(b.x1, qx);
                    b.y0 = std::min(b.y0, qy), b.y1 = std::max(b.y1, qy);
                    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                        const std::pair n{qx + dx, qy + dy};
                        if (at(n.first, n.second) != fruit) continue;
                        if (std::find(seen.begin(), seen.end(), n) != seen.end()) continue;
                        seen.push_back(n);
                        todo.push_back(n);
                    }
                }
                found.push_back(b);
            }
        return found;
    }

    TestPc pc;
};

TEST_F(CgaGrapes, TheBunchIsOfRoundBerriesLitAndPackedTogether) {
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        box(0, 0, 319, 199, BLACK, 1, 0);
        draw_pattern_object(18, p.x, p.y);
        const int x = p.x - 7, y = p.y;  // the picture's own reference
        const std::vector<Berry> bunch = berries(x, y);
        ASSERT_EQ(bunch.size(), 22u);
        for (const Berry& b : bunch) {
            SCOPED_TRACE(testing::Message() << "berry at " << b.x0 << ", " << b.y0);
            // Round, not square: four points across and down, its corners cut.
            EXPECT_EQ(b.x1 - b.x0, 3);
            EXPECT_EQ(b.y1 - b.y0, 3);
            for (auto [cx, cy] : {std::pair{b.x0, b.y0}, {b.x1, b.y0}, {b.x0, b.y1}, {b.x1, b.y1}})
                EXPECT_FALSE(b.has(cx, cy)) << "a square corner at " << cx << ", " << cy;
            // A glint in its upper left, where the fruit colour goes round it.
            EXPECT_EQ(at(b.x0 + 1, b.y0 + 1), WHITE);
            // Not ringed all round by black: a neighbour touches it at a corner.
            int touching = 0;
            for (const Berry& other : bunch) {
                if (&other == &b) continue;
                bool corner = false;
                for (auto [bx, by] : b.points)
                    for (auto [dx, dy] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}})
                        corner = corner || other.has(bx + dx, by + dy);
                touching += corner;
            }
            EXPECT_GE(touching, 1);
        }
    }
}

}  // namespace
