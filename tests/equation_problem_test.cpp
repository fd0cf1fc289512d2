// The equation engine: the numbers it draws, the forms, the equation line on
// the screen, and the answer entry with its tries and its outline reveal.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "equation/equation.h"
#include "pc/keyboard.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/lettering.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

namespace scan = pc::scan;

uint8_t digit_scan(int d) {
    return static_cast<uint8_t>(d == 0 ? 0x0B : 0x01 + d);
}

class EquationEngine : public testing::Test {
   protected:
    explicit EquationEngine(pc::Adapter adapter = pc::Adapter::ega) : pc(adapter_config(adapter)) {
        display_init();
        random_seed(1234);
        last_draw = 99;
        eq_format = 0;
        operation = 1;
        top_number = 9;
        current_game = 1;
        abort_flag = 0;
        outline_only = 0;
        sound_on = 1;
        pc.host.set_end_ms(600000);  // a hang ends the run instead of the test
    }

    // Colour-c device pixels in the logical columns x1..x2 of the equation line.
    int count(int16_t colour, int x1, int x2) const {
        int n = 0;
        for (int y = 135; y <= 180; ++y)
            for (int x = x1 * scale_x; x < (x2 + 1) * scale_x; ++x)
                if (pc.machine.screen.get(x, y) == colour) ++n;
        return n;
    }

    // The pixels a digit covers at x on a clean line, solid or as an outline.
    int reference(char digit, int16_t x, bool outline) {
        box(0, 130, 319, 185, BLACK, 1, 0);
        int16_t saved = outline_only;
        outline_only = outline ? 1 : 0;
        glyph_x = x;
        glyph_y = 175;
        big_glyph(digit, LIGHTGREEN, LIGHTGREEN);
        outline_only = saved;
        int n = count(LIGHTGREEN, x - 2, x + 40);
        box(0, 130, 319, 185, BLACK, 1, 0);
        return n;
    }

    // Types the keys 100 ms apart from the current virtual time.
    uint64_t type_keys(const std::vector<uint8_t>& scans, uint64_t gap = 100) {
        uint64_t t = pc.host.now_ms();
        for (uint8_t s : scans) {
            t += gap;
            pc.host.type_key(t, s);
        }
        return t;
    }

    void run_problem() {
        try {
            equation_problem();
        } catch (const pc::ProgramExit& e) {
            FAIL() << "the answer entry did not end (status " << e.status << ")";
        }
    }

    // A problem whose answer is `answer`, asked at the result place.
    void prepare(int16_t answer) {
        box(0, 0, 319, 199, BLACK, 1, 0);
        problem_type = 2;
        first_number = 1;
        second_number = static_cast<int16_t>(answer - 1);
        missing_number = answer;
        missing_x = 265;
    }

    TestPc pc;
};

TEST(EquationHelpers, HalfUpAndPlaceShifts) {
    const int16_t halves[][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {9, 5}, {10, 5}, {11, 6}};
    for (auto& h : halves) EXPECT_EQ(half_up(h[0]), h[1]) << h[0];
    const int16_t shifts[][3] = {{160, 9, 160},  {160, 10, 150}, {160, 19, 150},
                                 {160, 20, 145}, {265, 44, 247}, {265, 45, 250}};
    for (auto& s : shifts) EXPECT_EQ(shifted_place(s[0], s[1]), s[2]) << s[1];
}

TEST_F(EquationEngine, FormsFollowTheFormatSetting) {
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

TEST_F(EquationEngine, LargestSumSplitsOnlyIntoEvenAddends) {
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

TEST_F(EquationEngine, FirstDrawNeverRepeatsThePreviousOne) {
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

TEST_F(EquationEngine, RangesThatCannotBeDrawnFromAreWidened) {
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

TEST_F(EquationEngine, EquationLineIsDrawnInItsPlaces) {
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

TEST_F(EquationEngine, NumbersMoveLeftAsTheyGrow) {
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

TEST_F(EquationEngine, TriesCountOnlyWhenTheKeyChanges) {
    const uint8_t k5 = digit_scan(5), k7 = digit_scan(7), k3 = digit_scan(3);
    struct Case {
        const char* name;
        std::vector<uint8_t> wrong;  // typed before the right digit
        bool revealed;
    };
    const Case cases[] = {
        {"5 7 5 (7)", {k5, k7, k5, k7}, true},
        {"5 5 5", {k5, k5, k5}, false},
        {"5 7", {k5, k7}, false},
        // The help page's key comes back as 0, which differs from 5.
        {"5 F1 space 5", {k5, scan::f1, scan::space, k5}, true},
        // Enter and Backspace are wrong keys like any other.
        {"enter backspace enter", {scan::enter, scan::backspace, scan::enter}, true},
    };
    for (const Case& c : cases) {
        int solid = reference('3', 265, false), outline = reference('3', 265, true);
        prepare(3);
        uint64_t t = type_keys(c.wrong);
        int green_before_answer = -1, yellow_before_answer = -1;
        pc.host.at(t + 50, [&](pc::Machine&) {
            green_before_answer = count(LIGHTGREEN, 263, 305);
            yellow_before_answer = count(YELLOW, 263, 305);
        });
        pc.host.type_key(t + 100, k3);
        run_problem();
        EXPECT_EQ(green_before_answer, c.revealed ? outline : 0) << c.name;
        EXPECT_EQ(yellow_before_answer > 0, !c.revealed) << c.name << ": the question mark";
        EXPECT_EQ(count(LIGHTGREEN, 263, 305), solid) << c.name;
        EXPECT_EQ(count(YELLOW, 263, 305), 0) << c.name;
        EXPECT_EQ(abort_flag, 0);
    }
}

TEST_F(EquationEngine, TwoDigitRevealShowsWhatIsStillMissing) {
    // 47 at the result place starts at 250: 4 there, 7 after its advance of 35.
    const int16_t x4 = 250, x7 = 285;
    const uint8_t k1 = digit_scan(1), k2 = digit_scan(2), k4 = digit_scan(4), k7 = digit_scan(7);
    struct Case {
        const char* name;
        std::vector<uint8_t> keys;  // before the check, which comes before the last digit
        bool four_solid, four_outline, seven_outline;
    };
    const Case cases[] = {
        {"reveal on the first digit", {k1, k2, k1}, false, true, true},
        {"reveal on the second digit", {k4, k1, k2, k1}, true, false, true},
        {"no reveal", {k4, k1, k2}, true, false, false},
        // The reveal happens once: more wrong keys after it change nothing.
        {"once", {k1, k2, k1, k2, k1, k4, k1, k2, k1}, true, false, true},
    };
    const int four_solid = reference('4', x4, false), four_outline = reference('4', x4, true);
    const int seven_outline = reference('7', x7, true), seven_solid = reference('7', x7, false);
    for (const Case& c : cases) {
        prepare(47);
        uint64_t t = type_keys(c.keys);
        int four = -1, seven = -1;
        pc.host.at(t + 50, [&](pc::Machine&) {
            four = count(LIGHTGREEN, x4 - 2, x4 + 33);
            seven = count(LIGHTGREEN, x7 - 1, 319);
        });
        std::vector<uint8_t> rest;
        if (!c.four_solid) rest.push_back(k4);
        rest.push_back(k7);
        uint64_t u = t + 100;
        for (uint8_t k : rest) pc.host.type_key(u += 100, k);
        run_problem();
        int expected_four = c.four_solid ? four_solid : c.four_outline ? four_outline : 0;
        EXPECT_EQ(four, expected_four) << c.name;
        EXPECT_EQ(seven, c.seven_outline ? seven_outline : 0) << c.name;
        EXPECT_EQ(count(LIGHTGREEN, x4 - 2, x4 + 33), four_solid) << c.name;
        EXPECT_EQ(count(LIGHTGREEN, x7 - 1, 319), seven_solid) << c.name;
        EXPECT_EQ(missing_x, 250) << c.name;
    }
}

TEST_F(EquationEngine, KeysTypedBeforeTheQuestionAreThrownAway) {
    prepare(3);
    pc.machine.keyboard.press(digit_scan(3));  // typed while the picture was drawn
    pc.machine.keyboard.press(scan::esc);
    uint64_t t = pc.host.now_ms() + 1000;
    pc.host.type_key(t, digit_scan(3));
    run_problem();
    EXPECT_EQ(abort_flag, 0);
    EXPECT_GE(pc.host.now_ms(), t + 500);  // the answer came at t, then the closing wait
}

TEST_F(EquationEngine, EscStopsAtOnceAndGivesBackTheOutlineSwitch) {
    // Both games, with the outline switch on and off; in CONSTRUCT the engine
    // makes up its own equation, so the wrong keys are ones no answer has.
    for (int16_t game : {1, 2}) {
        for (int16_t outline : {0, 1}) {
            prepare(47);
            current_game = game;
            outline_only = outline;
            pc.host.clear_sound_changes();
            uint64_t t = type_keys({scan::enter, scan::backspace, scan::enter, scan::backspace});
            pc.host.type_key(t + 100, scan::esc);
            run_problem();
            EXPECT_EQ(abort_flag, 1);
            EXPECT_EQ(outline_only, outline);
            // The stop notice shows for one second; no closing tones or wait follow.
            uint64_t after_esc = pc.host.now_ms() - (t + 100);
            EXPECT_GE(after_esc, 1000u);
            EXPECT_LT(after_esc, 1500u);
            for (auto& s : pc.host.sound_changes()) EXPECT_EQ(s.hz, 0u);
            abort_flag = 0;
        }
    }
}

TEST_F(EquationEngine, AStopAlreadyRaisedEndsBeforeTheFirstKey) {
    prepare(3);
    abort_flag = 1;
    uint64_t start = pc.host.now_ms();
    pc.host.type_key(start + 50, digit_scan(3));
    run_problem();
    EXPECT_LT(pc.host.now_ms(), start + 50);  // no key was waited for
    EXPECT_EQ(abort_flag, 1);
}

TEST_F(EquationEngine, ConstructMakesUpItsEquationAndClosesWithTwoTones) {
    current_game = 2;
    top_number = 12;
    for (int16_t op : {1, 2, 3}) {
        operation = op;
        std::set<int16_t> types;
        for (int i = 0; i < 12; ++i) {
            box(0, 0, 319, 199, BLACK, 1, 0);
            pc.host.clear_sound_changes();
            // The answer is known only once the equation is drawn: type it then.
            pc.host.at(pc.host.now_ms() + 100, [](pc::Machine& m) {
                if (missing_number > 9) m.keyboard.press(digit_scan(missing_number / 10));
                m.keyboard.press(digit_scan(missing_number % 10));
            });
            uint64_t start = pc.host.now_ms();
            run_problem();
            types.insert(problem_type);
            int16_t n = problem_type == 2 ? static_cast<int16_t>(first_number + second_number)
                                          : first_number;
            EXPECT_GE(n, problem_type);
            EXPECT_LE(n, 12);
            // Two tones of one tick each, the first 750..850 Hz, the second 600..900 Hz.
            std::vector<hosts::SoundChange> on;
            for (auto& s : pc.host.sound_changes())
                if (s.hz) on.push_back(s);
            ASSERT_EQ(on.size(), 2u);
            EXPECT_GE(on[0].hz, 750u);
            EXPECT_LE(on[0].hz, 850u);
            EXPECT_GE(on[1].hz, 600u);
            EXPECT_LE(on[1].hz, 900u);
            EXPECT_EQ(on[1].at_ms - on[0].at_ms, 55u);
            EXPECT_EQ(pc.host.now_ms() - on[1].at_ms, 55u + 500u);
            EXPECT_GE(on[0].at_ms, start + 100);
        }
        EXPECT_EQ(types, op == 3 ? (std::set<int16_t>{1, 2}) : (std::set<int16_t>{op}));
    }
}

TEST_F(EquationEngine, EquationGameAnswerIsSilent) {
    prepare(3);
    pc.host.clear_sound_changes();
    pc.host.type_key(pc.host.now_ms() + 100, digit_scan(3));
    run_problem();
    for (auto& s : pc.host.sound_changes()) EXPECT_EQ(s.hz, 0u);
}

}  // namespace
