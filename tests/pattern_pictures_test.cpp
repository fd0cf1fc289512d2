// The PATTERNS pictures: every kind stays inside its place in the row and
// inside its selection box as a candidate, in every colour on every adapter;
// the plain figures keep apart on a CGA; the line shapes join or break by
// their spacing; the row finale animates only the first acting kind.
#include "patterns/pattern_pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equation/equation_game.h"
#include "equation/objects.h"
#include "hosts/png/png_writer.h"
#include "patterns/crane.h"
#include "patterns/patterns_game.h"
#include "support/sound_state.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

// The raw colours a kind can take: random_object_colour's nine, or 2 on a CGA.
std::vector<int16_t> kind_colours() {
    if (graph_driver == 1) return {2};
    return {2, 3, 4, 5, 6, 7, 9, 12, 13};
}

class PatternPictures : public testing::TestWithParam<pc::Adapter> {
   protected:
    PatternPictures() : pc(adapter_config(GetParam())) {
        display_init();
        random_seed(5);
        testing_support::reset_sound_state();
        middle_y = 0;
        clear();
    }
    ~PatternPictures() override { EXPECT_EQ(area_buffers_live().size(), buffers_before); }

    void clear() { box(0, 0, 319, 199, BLACK, 1, 0); }
    int pixel(int x, int y) const { return pc.machine.screen.get(x * scale_x, y); }

    struct Extent {
        int x0 = 1000, y0 = 1000, x1 = -1, y1 = -1, lit = 0;
    };
    // Where the lit points are, in logical units.
    Extent lit_extent() const {
        Extent e;
        const auto& s = pc.machine.screen;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (s.get(x, y)) {
                    const int lx = x / scale_x;
                    e.x0 = std::min(e.x0, lx), e.x1 = std::max(e.x1, lx);
                    e.y0 = std::min(e.y0, y), e.y1 = std::max(e.y1, y);
                    ++e.lit;
                }
        return e;
    }
    std::vector<uint8_t> screen() const {
        const auto& s = pc.machine.screen;
        std::vector<uint8_t> v;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) v.push_back(s.get(x, y));
        return v;
    }
    std::vector<uint32_t> tones() const {
        std::vector<uint32_t> out;
        for (const auto& c : pc.host.sound_changes())
            if (c.hz) out.push_back(c.hz);
        return out;
    }

    TestPc pc;
    // Buffers other tests left held when their program ended inside a routine.
    const size_t buffers_before = area_buffers_live().size();
};

INSTANTIATE_TEST_SUITE_P(Adapters, PatternPictures, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(PatternPictures, EveryKindStaysInItsPlaceAndInsideItsBox) {
    for (int16_t kind = 1; kind <= pattern_kind_count; ++kind)
        for (int16_t colour : kind_colours()) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " colour " << colour);
            kind_colour[kind] = colour;
            const int16_t w = object_width[kind];
            // In the row: no further than the row's smallest gap either side,
            // and above the separator.
            clear();
            draw_pattern_object(kind, 100, object_top[kind]);
            Extent e = lit_extent();
            EXPECT_GE(e.x0, 100 - 10);
            EXPECT_LE(e.x1, 100 + w + 10);
            EXPECT_GE(e.y0, 0);
            EXPECT_LE(e.y1, 107);
            EXPECT_GT(e.lit * 10, w * scale_x * 10) << "little of the picture drawn";
            // As a candidate: strictly inside the double outline of its box.
            clear();
            draw_pattern_object(kind, 100, static_cast<int16_t>(object_top[kind] + 90));
            e = lit_extent();
            EXPECT_GT(e.x0, 100 - 16 + 1);
            EXPECT_LT(e.x1, 100 + w + 16 - 1);
            EXPECT_GT(e.y0, choice_row_base - 5 + 1);
            EXPECT_LT(e.y1, choice_row_base + 60 - 1);
        }
}

TEST_P(PatternPictures, KindsOutsideTheTableDrawNothing) {
    for (int16_t kind : {0, -1, 25, 30}) {
        draw_pattern_object(kind, 100, 40);
        EXPECT_EQ(lit_extent().lit, 0) << "kind " << kind;
    }
}

TEST_P(PatternPictures, PlainFiguresFillInTheirColoursAndDifferOnACga) {
    // Centre points: square, circle, triangle, octagon, trapezoid.
    const int cx[] = {17, 17, 17, 18, 18}, cy[] = {17, 17, 25, 18, 18};
    for (int16_t colour : kind_colours()) {
        clear();
        std::vector<int> fills;
        for (int16_t kind = 1; kind <= 5; ++kind) {
            kind_colour[kind] = colour;
            const int x = 10 + 60 * (kind - 1);
            draw_pattern_object(kind, static_cast<int16_t>(x), 40);
            fills.push_back(pixel(x + cx[kind - 1], 40 + cy[kind - 1]));
        }
        if (graph_driver == 1) {
            EXPECT_EQ(fills, (std::vector<int>{1, 2, 3, 1, 2}));
        } else {
            EXPECT_EQ(fills, std::vector<int>(5, colour));
        }
    }
}

// The parts of the free-drawn pictures start where the pictures are composed:
// each point is lit in its part's colour.
TEST_P(PatternPictures, OwnPicturesStartTheirPartsAtTheirPlaces) {
    struct Part {
        const char* what;
        void (*draw)(int16_t, int16_t);
        int dx, dy;
        int16_t colour;
    };
    const Part parts[] = {
        {"wheat stalk", draw_wheat, 20, 55, LIGHTGREEN},
        {"wheat right grains", draw_wheat, 27, 11, LIGHTGREEN},
        {"wheat left grains", draw_wheat, 23, 16, LIGHTGREEN},
        {"wheat leaves", draw_wheat, 15, 55, LIGHTGREEN},
        {"tin can sides", [](int16_t x, int16_t y) { draw_tin_can(x, y, 2); }, 9, 25, LIGHTCYAN},
        {"tin can sides", [](int16_t x, int16_t y) { draw_tin_can(x, y, 9); }, 9, 25, LIGHTGRAY},
    };
    for (const Part& p : parts) {
        clear();
        p.draw(100, 30);
        EXPECT_EQ(pixel(100 + p.dx, 30 + p.dy), p.colour) << p.what;
    }
}

TEST_P(PatternPictures, LineShapesAreThirtyWideAndTwoThick) {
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

TEST_P(PatternPictures, LineShapesJoinAtLevelFourAndBreakAtLevelOne) {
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

// The bunch of grapes: 22 round grapes, each a ring closed round a little of
// the fruit colour, packed inside the bunch's fill with nothing black inside
// the bunch but the grapes' shading.
TEST_P(PatternPictures, TheBunchHoldsTwentyTwoWholeGrapes) {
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

struct FinaleCase {
    const char* name;
    std::vector<int16_t> row;
    std::vector<int> acting;  // the places that animate
};

TEST_P(PatternPictures, FinaleAnimatesTheFirstActingKindAtEachOfItsPlaces) {
    const std::vector<FinaleCase> cases = {
        {"egg and magnet", {8, 11, 8, 11}, {1, 3}},
        {"magnet first", {11, 8, 11, 8, 11}, {1, 3, 5}},
        {"plain and own pictures only", {1, 16, 24, 15, 19, 23}, {}},
        {"knife after figures", {2, 2, 6, 2, 2, 6}, {3, 6}},
    };
    for (const FinaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int16_t n = static_cast<int16_t>(c.row.size());
        int widths = 0;
        for (int16_t i = 1; i <= n; ++i) {
            pattern_kinds[i] = c.row[i - 1];
            kind_colour[c.row[i - 1]] = graph_driver == 1 ? 2 : 9;
            widths += object_width[c.row[i - 1]];
        }
        const int16_t gap = static_cast<int16_t>((320 - widths) / (n + 1));
        auto draw_row = [&] {
            clear();
            int16_t x = gap;
            for (int16_t i = 1; i <= n; ++i) {
                draw_pattern_object(pattern_kinds[i], x, object_top[pattern_kinds[i]]);
                x = static_cast<int16_t>(x + object_width[pattern_kinds[i]] + gap);
            }
        };
        // What the animations of the acting places alone leave.
        draw_row();
        int16_t x = gap;
        for (int16_t i = 1; i <= n; ++i) {
            const int16_t k = pattern_kinds[i];
            for (int a : c.acting)
                if (a == i) {
                    if (k == 8) hatch_chick(static_cast<int16_t>(x + 5), object_top[k] + 20);
                    if (k == 11) attract_pins(static_cast<int16_t>(x + 21), object_top[k] + 8);
                    if (k == 6) close_knife(x, object_top[k]);
                }
            x = static_cast<int16_t>(x + object_width[k] + gap);
        }
        const auto expected = screen();
        draw_row();
        const auto before = screen();
        pc.host.clear_sound_changes();
        const uint64_t start = pc.host.now_ms();
        pattern_finale(gap, n);
        EXPECT_TRUE(screen() == expected);
        if (c.acting.empty()) {
            EXPECT_TRUE(screen() == before);
            EXPECT_TRUE(tones().empty());
            EXPECT_EQ(pc.host.now_ms(), start);
        }
    }
}

TEST_P(PatternPictures, CraneGrabGoesDownShutsAndComesBackHigher) {
    kind_colour[7] = graph_driver == 1 ? 2 : 12;
    const int16_t c = kind_colour[7];
    draw_pattern_object(7, 100, 30);
    pc.host.clear_sound_changes();
    close_grab(100, 30, c);
    // The shut jaws hang 3 points above where the open ones hung, and no
    // open jaw is left below them.
    const auto after = screen();
    closed_jaws(100, 30, c, -3);
    EXPECT_TRUE(screen() == after);
    for (int y = 30 + 27 + 12; y < 30 + 50; ++y)
        for (int x = 100 - 4; x <= 100 + 10; ++x)
            EXPECT_NE(pixel(x, y), c) << "(" << x << ", " << y << ")";
    std::vector<uint32_t> expected;
    const uint32_t n10 = note_frequency[9], n14 = note_frequency[13], n50 = note_frequency[49];
    for (int i = 0; i < 5; ++i) expected.insert(expected.end(), {n10, n14});
    expected.push_back(n50);
    for (int i = 0; i < 6; ++i) expected.insert(expected.end(), {n10, n14});
    EXPECT_EQ(tones(), expected);
}

// A contact sheet of every kind in the row and as a candidate, and of the
// line shapes, for looking at: MIRABOO_SHOTS=dir writes it there.
TEST_P(PatternPictures, ContactSheet) {
    const char* dir = std::getenv("MIRABOO_SHOTS");
    if (!dir) GTEST_SKIP() << "set MIRABOO_SHOTS to write the sheets";
    for (int sheet = 0; sheet < 5; ++sheet) {
        clear();
        if (sheet < 4) {
            for (int16_t i = 0; i < 6; ++i) {
                const int16_t kind = static_cast<int16_t>(6 * sheet + i + 1);
                const int16_t x = static_cast<int16_t>(12 + 52 * i);
                kind_colour[kind] = kind_colours()[(kind + sheet) % kind_colours().size()];
                draw_pattern_object(kind, x, object_top[kind]);
                draw_pattern_object(kind, x, static_cast<int16_t>(object_top[kind] + 90));
            }
        } else {
            for (int16_t s = 1; s <= 30; ++s)
                draw_line_shape(static_cast<int16_t>(10 + 36 * ((s - 1) % 8)),
                                static_cast<int16_t>(20 + 45 * ((s - 1) / 8)), s, LIGHTCYAN);
        }
        std::string error;
        const std::string path = std::string(dir) + "/patterns_" +
                                 testing_support::adapter_name({GetParam(), 0}) + "_" +
                                 std::to_string(sheet) + ".png";
        EXPECT_TRUE(hosts::write_screen_png(pc.machine.screen, path, &error)) << error;
    }
}

}  // namespace
