// The "who is playing?" screen: the names on numbered lines (nine at most),
// the mark and the footer; the choice by digit, by the arrows (round at the
// ends) with Space or Enter, and by the stick and its buttons (a push held
// counts once); keys that mean nothing here change nothing.
#include "shell/who_is_playing.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hosts/common/deliver_input.h"
#include "hosts/common/key_script.h"
#include "pc/host.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "support/screen_text.h"
#include "support/shots.h"
#include "support/sound_state.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/lettering.h"

using testing_support::TestPc;

namespace {

// Columns count from 1, so column 9 starts at x 64 and the mark's two cells lie just left of the
// digit.
constexpr int digit_column = 9, name_column = 11;

const std::vector<std::string> three = {"Anna", "Ben Li", "Cleo"};

// Builds the machine before display_init, then puts the shared shell globals back to a known
// state, since they outlive any one machine. With port false the machine has no game port. The end
// time of 20000 ms bounds a run in which nothing is chosen.
std::unique_ptr<TestPc> make_pc(pc::Adapter adapter, bool port) {
    pc::MachineConfig config;
    config.adapter = adapter;
    config.game_port = port;
    auto pc = std::make_unique<TestPc>(config);
    display_init();
    outline_only = 0;  // as the start-up leaves it
    abort_flag = 0;
    joy_present = 0;
    joystick = 0;
    testing_support::reset_sound_state();
    pc->host.set_end_ms(20000);
    return pc;
}

// Types the key script on the machine at its times.
void script(TestPc& pc, const std::string& keys) {
    // Times in the script are machine times with no offset added, so several calls can be
    // interleaved with checks set through host.at. Nothing is delivered here, only scheduled.
    std::vector<hosts::Input> inputs;
    std::string error;
    // A failed ASSERT leaves only this helper; the calling test carries on without the keys.
    ASSERT_TRUE(hosts::parse_key_script(keys, &inputs, &error)) << error;
    // Each input is captured by value because the vector is gone by the time the callback runs.
    // Going through deliver_input lets one script mix keys with stick and button entries.
    for (const hosts::Input& k : inputs)
        pc.host.at(k.at_ms, [k](pc::Machine& m) { hosts::deliver_input(m, k); });
}

// The screen's choice, or nothing when none came before the end of the run.
std::optional<int> choice(const std::vector<std::string>& names) {
    try {
        return who_is_playing(names);
    } catch (const pc::ProgramExit&) {
        // Reaching the end time throws ProgramExit out of the waiting screen; here that becomes
        // "no choice".
        return std::nullopt;
    }
}

// The text of a line's cells in ink, on the 40-column grid.
std::string cells(const pc::Screen& s, int row, int col, size_t length, int16_t ink) {
    return testing_support::text_at_cell(s, row, col, length, ink, scale_x);
}

// Whether anything is drawn where the mark of the line on row stands.
bool mark_shown(const pc::Screen& s, int row) {
    // Rows count from 1: row 8 covers y 56 to 63. The x range 48 to 63 stops short of the digit,
    // which would otherwise count as a mark.
    for (int y = 8 * (row - 1); y < 8 * row; ++y)
        for (int x = 48; x < 8 * (digit_column - 1); ++x)
            if (s.get(x * scale_x, y) != 0) return true;
    return false;
}

// Carries only the adapter; each test gets its machine from make_pc.
class WhoIsPlaying : public testing::TestWithParam<pc::Adapter> {};

TEST_P(WhoIsPlaying, ShowsEachNameOnANumberedLineTheFirstMarked) {
    auto pc = make_pc(GetParam(), false);
    std::vector<std::string> seen_rows;
    // The checks are scheduled first and run while who_is_playing waits inside choice(), so this
    // one sees the screen before the key at 150 ms.
    pc->host.at(100, [&](pc::Machine& m) {
        testing_support::shot(m.screen,
                              "who-is-playing-" + testing_support::adapter_name({GetParam(), 0}));
        for (int i = 0; i < 3; ++i) {
            const int row = who_is_playing_row(static_cast<int16_t>(i), 3);
            EXPECT_EQ(cells(m.screen, row, digit_column, 1, YELLOW), std::to_string(i + 1));
            const std::string& name = three[static_cast<size_t>(i)];
            EXPECT_EQ(cells(m.screen, row, name_column, name.size(), i == 0 ? WHITE : LIGHTCYAN),
                      name)
                << "line " << i;
            EXPECT_EQ(mark_shown(m.screen, row), i == 0) << "line " << i;
        }
        // At double width the footer is read in single-width cells, hence scale 1; otherwise it
        // lies on the 40-column grid.
        if (scale_x == 2)
            EXPECT_EQ(testing_support::text_at_cell(m.screen, 25, 8, 25, LIGHTCYAN, 1),
                      "Who is playing? Key your ");
        else
            EXPECT_EQ(cells(m.screen, 25, 6, 6, YELLOW), "NUMBER");
    });
    // Down moves the mark and lights the second name.
    script(*pc, "@150 down");
    pc->host.at(300, [&](pc::Machine& m) {
        testing_support::shot(
            m.screen, "who-is-playing-down-" + testing_support::adapter_name({GetParam(), 0}));
        // Both lines must change: the old one loses its mark and its white ink, the new one gains
        // them.
        const int first = who_is_playing_row(0, 3), second = who_is_playing_row(1, 3);
        EXPECT_EQ(cells(m.screen, first, name_column, 4, LIGHTCYAN), "Anna");
        EXPECT_EQ(cells(m.screen, second, name_column, 6, WHITE), "Ben Li");
        EXPECT_FALSE(mark_shown(m.screen, first));
        EXPECT_TRUE(mark_shown(m.screen, second));
    });
    // Enter must come after the check at 300 ms, because it ends the screen. The result counts
    // from 0, so Ben Li is 1.
    script(*pc, "@400 enter");
    EXPECT_EQ(choice(three), 1);
}

TEST_P(WhoIsPlaying, ShowsNineNamesAtMostOnRowsEightToTwentyFour) {
    auto pc = make_pc(GetParam(), false);
    std::vector<std::string> twelve;
    for (int i = 0; i < 12; ++i) twelve.push_back("Child " + std::string(1, char('A' + i)));
    pc->host.at(100, [&](pc::Machine& m) {
        testing_support::shot(
            m.screen, "who-is-playing-nine-" + testing_support::adapter_name({GetParam(), 0}));
        // Nine lines stand two rows apart: 8 + 2 * 8 = 24.
        EXPECT_EQ(who_is_playing_row(0, 9), 8);
        EXPECT_EQ(who_is_playing_row(8, 9), 24);
        EXPECT_EQ(cells(m.screen, 8, digit_column, 1, YELLOW), "1");
        EXPECT_EQ(cells(m.screen, 24, digit_column, 1, YELLOW), "9");
        EXPECT_EQ(cells(m.screen, 24, name_column, 7, LIGHTCYAN), "Child I");
    });
    // Digit 9 picks index 8, the last line shown of the twelve names.
    script(*pc, "@200 9");
    EXPECT_EQ(choice(twelve), 8);
}

INSTANTIATE_TEST_SUITE_P(Adapters, WhoIsPlaying, testing_support::three_adapters(),
                         testing_support::adapter_name);

struct ChoiceCase {
    const char* what;
    // How many names to take from the front of three, so it must not exceed 3.
    int names;
    bool port;
    const char* keys;
    std::optional<int> chosen;  // nothing: still waiting at the end
};

TEST(WhoIsPlayingChoice, ByDigitArrowsAndStick) {
    // Choices count from 0. With three names, up from 0 gives 2; with two, down twice goes 0, 1,
    // 0. Digits 7 and 0 match no line, so the later 3 decides and gives 2. The stick rests at
    // 128,128 and must return there before another push counts: two separate pushes reach 2, while
    // one held for 1900 ms reaches only 1.
    const ChoiceCase cases[] = {
        {"a digit", 3, false, "@100 2", 1},
        {"a digit past the names, then one of them", 3, false, "@100 7 @200 0 @300 3", 2},
        {"letters and other keys change nothing", 3, false, "@100 a left right f2 @300 enter", 0},
        {"down twice and Enter", 3, false, "@100 down @200 down @300 enter", 2},
        {"up from the first goes round to the last", 3, false, "@100 up @200 space", 2},
        {"down from the last goes round to the first", 2, false, "@100 down down @300 enter", 0},
        {"no choice without a key", 3, false, "@100 down", std::nullopt},
        {"the stick pushed down twice and button 1", 3, true,
         "@100 stick:128,250 @300 stick:128,128 @500 stick:128,250 @700 stick:128,128 "
         "@900 button1-down",
         2},
        {"the stick held down counts once", 3, true,
         "@100 stick:128,250 @2000 stick:128,128 @2200 button2-down", 1},
        {"the stick up from the first, button 2", 3, true,
         "@100 stick:128,0 @300 stick:128,128 @500 button2-down", 2},
        {"the stick sideways changes nothing", 3, true,
         "@100 stick:250,128 @300 stick:0,128 @500 stick:128,128 @700 button1-down", 0},
        {"a digit with a game port", 3, true, "@100 3", 2},
        {"a button held from the start is no choice", 3, true, "@0 button1-down", std::nullopt},
    };
    for (const ChoiceCase& c : cases) {
        // A fresh machine for each case keeps stick, buttons and pending input from carrying over.
        auto pc = make_pc(pc::Adapter::ega, c.port);
        std::vector<std::string> names(three.begin(), three.begin() + c.names);
        script(*pc, c.keys);
        EXPECT_EQ(choice(names), c.chosen) << c.what;
    }
}

}  // namespace
