// The text menu through typed keys: the windows each game gets and what each
// answer sets, the check mark's wrap-around, the typed highest number with
// its limits, refusal beeps, F2, Alt-M, the exit prompt, and the CGA colours.
#include "shell/text_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/common/key_script.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "support/screen_text.h"
#include "support/sound_state.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

struct Result {
    int16_t code, operation, joystick, eq_format, top_number;
    bool operator==(const Result&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Result& r) {
    return os << "{" << r.code << ", " << r.operation << ", " << r.joystick << ", " << r.eq_format
              << ", " << r.top_number << "}";
}

// Types a key script on a test PC, the first key at start_ms.
void type_script(TestPc& pc, const std::string& script, uint64_t start_ms = 10) {
    std::vector<hosts::Input> keys;
    std::string error;
    ASSERT_TRUE(hosts::parse_key_script(script, &keys, &error)) << error;
    for (const auto& k : keys) pc.host.type_key(start_ms + k.at_ms, k.scan, k.mods, k.grey);
}

class TextMenu : public testing::TestWithParam<pc::Adapter> {
   protected:
    TextMenu() : pc(adapter_config(GetParam())) {
        display_init();
        abort_flag = 0;
        joy_present = 0;
        operation = 7;
        joystick = 1;
        eq_format = 1;
        top_number = 55;
        current_game = 8;
        testing_support::reset_sound_state();
        pc.host.set_end_ms(120000);
    }
    void type(const std::string& script, uint64_t start_ms = 10) {
        type_script(pc, script, start_ms);
    }
    Result run(const std::string& script) {
        type(script);
        const int16_t code = text_menu();
        return {code, operation, joystick, eq_format, top_number};
    }
    TestPc pc;
};

TEST_P(TextMenu, EachGameGetsItsWindowsAndTheirAnswers) {
    struct Case {
        const char* keys;
        Result expected;
    };
    const Case cases[] = {
        // EQUATIONS: ADDITION, A + B = ?, 8.
        {"enter enter enter 8 enter", {-1, 2, 0, 0, 8}},
        // CONSTRUCTION: BOTH ADD & SUB, either side, 47.
        {"space enter space space enter space enter 4 7", {-2, 3, 0, 1, 47}},
        // FREIGHT DEPOT: each action in turn (here ODD NUMBERS), Yes joystick, 99.
        {"2 2 enter 2 2 2 2 2 enter 2 enter 9 9", {-3, 6, 1, 0, 99}},
        {"down down enter down down down enter enter enter", {-3, 4, 0, 0, 6}},
        {"space space enter space enter enter 2 0", {-3, 1, 0, 0, 20}},
        // PATTERNS: INTERMEDIATE, no joystick; no format, no highest number.
        {"space space space enter space enter enter", {-4, 3, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        TestPc fresh(adapter_config(GetParam()));
        display_init();
        fresh.host.set_end_ms(120000);
        type_script(fresh, c.keys);
        joystick = 1;
        eq_format = 1;
        top_number = 55;
        const int16_t code = text_menu();
        EXPECT_EQ((Result{code, operation, joystick, eq_format, top_number}), c.expected) << c.keys;
        EXPECT_EQ(current_game, 0);
    }
}

TEST_P(TextMenu, TheHighestNumberIsKeptWithinItsLimits) {
    struct Case {
        const char* keys;
        int16_t top;
    };
    const Case cases[] = {
        {"enter enter enter 5 enter", 6},  // below 6
        {"enter enter enter 4 7", 10},     // EQUATIONS at most 10
        {"enter enter enter enter", 6},    // Enter alone
        {"enter enter enter 1 0", 10},
        {"space enter enter enter 4 7", 47},  // CONSTRUCTION up to 99
        {"space enter enter enter 0 3", 6},
        {"enter enter enter 4 backspace 8 enter", 8},  // the 8 starts afresh
        {"enter enter enter 9 left 7 enter", 7},
    };
    for (const Case& c : cases) {
        TestPc fresh(adapter_config(GetParam()));
        display_init();
        fresh.host.set_end_ms(120000);
        type_script(fresh, c.keys);
        text_menu();
        EXPECT_EQ(top_number, c.top) << c.keys;
    }
}

TEST_P(TextMenu, ALetterInTheNumberWindowBeepsAndChangesNothing) {
    uint64_t beep_at = 0;
    const uint32_t refusal = note_frequency[31];  // the "l32n32" beep
    pc.host.on_sound([&](uint64_t ms, uint32_t hz) {
        if (hz == refusal && beep_at == 0) beep_at = ms;
    });
    // The letter comes a second after the window opened, then 8 and Enter.
    type("enter enter enter @3000 a @4000 8 enter");
    const int16_t code = text_menu();
    EXPECT_EQ(code, -1);
    EXPECT_EQ(top_number, 8);
    EXPECT_GE(beep_at, 3000u);
    EXPECT_LT(beep_at, 3200u);
}

TEST_P(TextMenu, TheCheckMarkWrapsAroundBothWays) {
    // FREIGHT DEPOT: six spaces bring the tick back to ADDITION.
    EXPECT_EQ(run("space space enter space space space space space space enter enter enter"),
              (Result{-3, 2, 0, 0, 6}));
}

TEST_P(TextMenu, UpFromTheFirstChoiceGoesToTheLast) {
    // PATTERNS: Up on BEGINNER gives MASTERY; 8 on "No joystick" gives "Yes".
    EXPECT_EQ(run("space space space enter up enter 8 enter"), (Result{-4, 5, 1, 0, 0}));
}

TEST_P(TextMenu, FormatWindowOffersTwoChoices) {
    EXPECT_EQ(run("enter enter space space space enter enter"), (Result{-1, 2, 0, 1, 6}));
}

TEST_P(TextMenu, AltMInTheMiddleReturnsToThePictureMenu) {
    EXPECT_EQ(run("space enter space alt-m").code, 8);
}

TEST_P(TextMenu, F2StartsOverFromTheGameWindow) {
    // Half a FREIGHT DEPOT setting with the joystick on, then F2 and EQUATIONS.
    EXPECT_EQ(run("space space enter enter down enter f2 enter enter enter 7 enter"),
              (Result{-1, 2, 0, 0, 7}));
}

TEST_P(TextMenu, EscapeAnsweredNoReturnsToTheSameWindowAndTick) {
    bool prompt_seen = false;
    pc.host.at(2500, [&](pc::Machine& m) {
        const std::string shown = testing_support::text_at_cell(m.screen, 8, 16, 13, 0, scale_x);
        prompt_seen = shown == "RETURN TO DOS";
    });
    type("enter space @2000 esc @3000 n @3500 enter enter enter");
    const int16_t code = text_menu();
    EXPECT_TRUE(prompt_seen);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(operation, 1);  // the tick stayed on SUBTRACTION
}

TEST_P(TextMenu, WindowsShowTheirLinesAndValidityNote) {
    struct Case {
        const char* keys;
        int row, col;  // of the note in the HIGHEST NUMBER window
        const char* note;
    };
    const Case cases[] = {
        {"enter enter enter", 18, 24, "(6 to 10 valid)"},
        {"space enter enter enter", 18, 24, "(6 to 99 valid)"},
    };
    for (const Case& c : cases) {
        TestPc fresh(adapter_config(GetParam()));
        display_init();
        fresh.host.set_end_ms(120000);
        type_script(fresh, c.keys);
        std::string note, action_line, title;
        fresh.host.at(5000, [&](pc::Machine& m) {
            // text_cells puts one character per cell of the 40-column grid.
            auto cells = [&](int row, int col, size_t n) {
                std::string s;
                for (size_t k = 0; k < n; ++k)
                    s += testing_support::text_at_cell(m.screen, row, col + static_cast<int>(k), 1,
                                                       BLACK, scale_x)[0];
                return s;
            };
            note = cells(c.row, c.col, 15);
            title = cells(12, 24, 14);
            action_line = cells(12, 13, 11);  // ACTION's SUBTRACTION, half hidden
        });
        fresh.host.type_key(6000, 0x1C);  // Enter
        text_menu();
        EXPECT_EQ(note, c.note);
        EXPECT_EQ(title, "HIGHEST NUMBER");
        EXPECT_EQ(action_line.substr(0, 3), "SUB");
    }
}

INSTANTIATE_TEST_SUITE_P(Adapters, TextMenu, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST(TextMenuCga, WindowsTakeColoursOneTwoThreeThenOneWithTheTickOneFurther) {
    TestPc pc(adapter_config(pc::Adapter::cga));
    display_init();
    pc.host.set_end_ms(120000);
    struct Seen {
        int frame, tick;
    };
    std::vector<Seen> seen;
    // Each window's frame colour, and the colour its tick has, read while it waits.
    auto look = [&](int k) {
        return [&, k](pc::Machine& m) {
            const int R = 4 + 2 * k, C = 7 * k - 4;
            const int frame = m.screen.get(8 * (C - 2) + 2, 8 * (R - 2) + 2);
            const int x0 = 8 * C, yc = 8 * (R + 2) - 4;
            int tick = -1;
            for (int y = yc - 12; y <= yc + 1; ++y)
                for (int x = x0 - 4; x <= x0 + 8; ++x) {
                    const int p = m.screen.get(x, y);
                    if (p != 0 && p != frame) tick = p;
                }
            seen.push_back({frame, tick});
        };
    };
    // FREIGHT DEPOT: game window, ACTION, JOYSTICK, HIGHEST NUMBER.
    pc.host.at(1000, look(1));
    pc.host.type_key(1500, 0x39);  // Space
    pc.host.type_key(1600, 0x39);
    pc.host.type_key(1700, 0x1C);  // Enter
    pc.host.at(3000, look(2));
    pc.host.type_key(3500, 0x1C);
    pc.host.at(5000, look(3));
    pc.host.type_key(5500, 0x1C);
    pc.host.at(7000, [&](pc::Machine& m) {
        const int R = 12, C = 24;
        seen.push_back({m.screen.get(8 * (C - 2) + 2, 8 * (R - 2) + 2), -1});
    });
    pc.host.type_key(7500, 0x1C);
    EXPECT_EQ(text_menu(), -3);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].frame, 1);
    EXPECT_EQ(seen[0].tick, 2);
    EXPECT_EQ(seen[1].frame, 2);
    EXPECT_EQ(seen[1].tick, 3);
    EXPECT_EQ(seen[2].frame, 3);
    EXPECT_EQ(seen[2].tick, 1);
    EXPECT_EQ(seen[3].frame, 1);
    EXPECT_EQ(pc.machine.screen.cga_palette(), 1);
}

}  // namespace
