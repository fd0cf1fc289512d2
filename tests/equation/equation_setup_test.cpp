// Making up an equation: the forms the format setting gives, the numbers
// drawn (never the previous draw again, ranges widened when they cannot be
// drawn from), and the equation line drawn in its places, numbers moving left
// as they grow.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "equation/equation.h"
#include "pc/keyboard.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "support/equation_engine.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/lettering.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::TestPc;

namespace {

class EquationSetup : public testing_support::EquationEngine {};

TEST(EquationHelpers, HalfUpAndPlaceShifts) {
    const int16_t halves[][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {9, 5}, {10, 5}, {11, 6}};
    for (auto& h : halves) EXPECT_EQ(half_up(h[0]), h[1]) << h[0];
    const int16_t shifts[][3] = {{160, 9, 160},  {160, 10, 150}, {160, 19, 150},
                                 {160, 20, 145}, {265, 44, 247}, {265, 45, 250}};
    for (auto& s : shifts) EXPECT_EQ(shifted_place(s[0], s[1]), s[2]) << s[1];
}

TEST_F(EquationSetup, FormsFollowTheFormatSetting) {
    struct Case {
        int16_t format, type;
        bool result_hidden_seen, second_hidden_seen;
    };
    const Case cases[] = {{0, 1, true, false}, {0, 2, true, false}, {1, 1, true, true},
                          {1, 2, true, true},  {2, 1, false, true}, {2, 2, false, true}};
    for (const Case& c : cases) {
        eq_format = c.format;
        bool result_hidden = false, second_hidden = false, zero_asked = false;
        for (int i = 0; i < 300; ++i) {
            set_up_equation(c.type, c.type, 9);
            int16_t a = first_number, b = second_number;
            int16_t result =
                c.type == 2 ? static_cast<int16_t>(a + b) : static_cast<int16_t>(a - b);
            ASSERT_GE(b, 1);
            ASSERT_GE(result, 0);
            if (missing_x == 265) {
                result_hidden = true;
                ASSERT_EQ(missing_number, result);
                if (result == 0) zero_asked = true;
            } else {
                ASSERT_EQ(missing_x, 160);
                second_hidden = true;
                ASSERT_EQ(missing_number, b);
                // A - ? = 0 only when every problem takes that form.
                if (result == 0) {
                    ASSERT_EQ(c.format, 2);
                }
            }
        }
        EXPECT_EQ(result_hidden, c.result_hidden_seen) << "format " << c.format;
        EXPECT_EQ(second_hidden, c.second_hidden_seen) << "format " << c.format;
        if (c.type == 1 && c.format != 2) {
            EXPECT_TRUE(zero_asked) << "A - B = ? with answer 0";
        }
    }
}

TEST_F(EquationSetup, LargestSumSplitsOnlyIntoEvenAddends) {
    std::set<int16_t> largest_splits;
    for (int i = 0; i < 600; ++i) {
        set_up_equation(2, 2, 8);
        int16_t sum = static_cast<int16_t>(first_number + second_number);
        ASSERT_GE(sum, 2);
        ASSERT_LE(sum, 8);
        ASSERT_GE(first_number, 1);
        if (sum == 8) {
            ASSERT_EQ(second_number % 2, 0) << first_number << " + " << second_number;
            largest_splits.insert(second_number);
        }
    }
    EXPECT_EQ(largest_splits, (std::set<int16_t>{2, 4, 6}));
}

TEST_F(EquationSetup, FirstDrawNeverRepeatsThePreviousOne) {
    // From start-up (99) any value of the range may come first.
    std::set<int16_t> firsts;
    for (uint16_t seed = 1; seed < 200; ++seed) {
        random_seed(seed);
        last_draw = 99;
        set_up_equation(1, 1, 6);
        firsts.insert(first_number);
    }
    EXPECT_EQ(firsts, (std::set<int16_t>{1, 2, 3, 4, 5, 6}));
    // Then each draw differs from the one before, and last_draw follows it.
    int16_t previous = last_draw;
    for (int i = 0; i < 300; ++i) {
        int16_t type = static_cast<int16_t>(1 + i % 2);
        set_up_equation(type, type, 5);
        int16_t n = type == 2 ? static_cast<int16_t>(first_number + second_number) : first_number;
        ASSERT_NE(n, previous);
        ASSERT_EQ(last_draw, n);
        previous = n;
    }
}

TEST_F(EquationSetup, RangesThatCannotBeDrawnFromAreWidened) {
    // One value that equals the previous draw, an upside-down range, a sum
    // range below 2, and numbers too wide for the line: each still ends with
    // numbers the line can show.
    struct Case {
        int16_t type, lo, hi, previous;
    };
    const Case cases[] = {{2, 2, 2, 2},  {1, 1, 1, 1},    {2, 2, 0, 99},    {1, 5, -3, 99},
                          {2, 0, 1, 99}, {1, 1, 300, 99}, {2, 150, 200, 99}};
    for (const Case& c : cases) {
        last_draw = c.previous;
        set_up_equation(c.type, c.lo, c.hi);
        EXPECT_GE(second_number, 1);
        EXPECT_GE(first_number, c.type == 2 ? 1 : second_number);
        EXPECT_LE(c.type == 2 ? first_number + second_number : first_number, 99);
        EXPECT_GE(missing_number, 0);
        EXPECT_LE(missing_number, 99);
    }
}

TEST_F(EquationSetup, EquationLineIsDrawnInItsPlaces) {
    // Leftovers of an earlier problem in the three number areas go.
    box(20, 135, 104, 180, WHITE, 1, 0);
    box(138, 135, 205, 180, WHITE, 1, 0);
    box(250, 135, 319, 180, WHITE, 1, 0);
    eq_format = 0;
    set_up_equation(2, 2, 8);
    EXPECT_EQ(count(WHITE, 0, 319), 0);
    EXPECT_GT(count(LIGHTGREEN, 43, 104), 0);   // A
    EXPECT_GT(count(LIGHTRED, 106, 136), 0);    // +
    EXPECT_GT(count(LIGHTGREEN, 150, 205), 0);  // B
    EXPECT_GT(count(LIGHTRED, 211, 240), 0);    // =
    EXPECT_EQ(count(LIGHTGREEN, 250, 319), 0);  // the result is still to come
    // The plus stands at 106: its upper arm at x 115..122, its bar at y 153..160.
    EXPECT_EQ(pc.machine.screen.get(118 * scale_x, 147), LIGHTRED);
    // A subtraction's minus wipes the arms of the plus drawn before it.
    set_up_equation(1, 1, 8);
    EXPECT_EQ(pc.machine.screen.get(118 * scale_x, 147), BLACK);
    EXPECT_EQ(pc.machine.screen.get(118 * scale_x, 157), LIGHTRED);
}

// The leftmost logical column holding colour c within x1..x2 of the line, or -1.
int leftmost(const TestPc& pc, int16_t c, int x1, int x2) {
    for (int x = x1 * scale_x; x < (x2 + 1) * scale_x; ++x)
        for (int y = 135; y <= 180; ++y)
            if (pc.machine.screen.get(x, y) == c) return x / scale_x;
    return -1;
}
TEST_F(EquationSetup, NumbersMoveLeftAsTheyGrow) {
    struct Case {
        int16_t type, n, format;  // n: the first draw, the only one the range allows
        int16_t first_x, place_x;
    };
    // 4 is drawn from its left edge, so the leftmost pixel is the glyph's x.
    const Case cases[] = {
        {1, 4, 0, 55, -1},   {1, 14, 0, 43, -1},  {1, 44, 0, 35, -1},
        {2, 44, 2, -1, 247}, {2, 24, 2, -1, 250},
    };
    for (const Case& c : cases) {
        box(0, 0, 319, 199, BLACK, 1, 0);
        eq_format = c.format;
        last_draw = static_cast<int16_t>(c.n + 1);
        set_up_equation(c.type, c.n, static_cast<int16_t>(c.n + 1));
        if (c.first_x >= 0) {
            EXPECT_EQ(leftmost(pc, LIGHTGREEN, 0, 105), c.first_x) << c.n;
        } else {
            ASSERT_EQ(missing_x, 160);
            EXPECT_EQ(leftmost(pc, LIGHTGREEN, 240, 319), c.place_x) << c.n;
        }
    }
}

}  // namespace
