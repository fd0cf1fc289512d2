// Asking for the missing number: tries counted only when the key changes, the
// two-digit reveal, keys typed before the question thrown away, ESC, and the
// closing tones of CONSTRUCT and the silent answer of EQUATION.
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

using testing_support::EquationEngine;
using testing_support::TestPc;

namespace {

namespace scan = pc::scan;

uint8_t digit_scan(int d) {
    return static_cast<uint8_t>(d == 0 ? 0x0B : 0x01 + d);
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
