// One PATTERNS choice on its own, with the row's state set by hand: the box
// over the candidates, the keys that do nothing, F1, wrong picks counting
// down, the stick, and the shows of a right pick at level 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "equation/equation_game.h"
#include "patterns/pattern_pictures.h"
#include "patterns/patterns_game.h"
#include "pc/keyboard.h"
#include "shell/help.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "support/pattern_player.h"
#include "support/screen_text.h"
#include "support/sound_state.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/lettering.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::adapter_config;
using testing_support::TestPc;

using testing_support::Press;
using testing_support::press_enter;
using testing_support::press_esc;
using testing_support::press_left;
using testing_support::press_right;

namespace {

// One choice on its own, with the row's state set by hand.
class PatternChoice : public testing::TestWithParam<pc::Adapter> {
   protected:
    // The game's state is in globals that outlive a test, so the flags, the stick, the sound and
    // the random seed are set afresh here. The screen is blacked out because the checks count
    // non-zero points.
    PatternChoice() : pc(config()) {
        display_init();
        random_seed(7);
        testing_support::reset_sound_state();
        abort_flag = 0;
        joystick = 0;
        joy_present = 0;
        joy_input = 0;
        box(0, 0, 319, 199, BLACK, 1, 0);
    }
    // Each test ends by comparing the live area buffers with the count taken at construction, so a
    // choice that keeps one of its buffers fails even if its other checks pass.
    ~PatternChoice() override { EXPECT_EQ(area_buffers_live().size(), buffers_before); }

    // Static because it runs in the initialiser list, before pc exists. The game port is switched
    // on for the stick test, which drives m.game_port.
    static pc::MachineConfig config() {
        pc::MachineConfig c = adapter_config(GetParam());
        c.game_port = true;
        return c;
    }

    // A row A B (C D) A asking for A; candidates in the order given.
    void set_row(int16_t mode, int16_t lvl, std::vector<int16_t> candidates, int16_t right) {
        // Fills just what these tests need: picks counts from 1 while the vector counts from 0,
        // and only place 4, the one asked for, gets its kind. The kind in right must be among the
        // candidates, or no pick can be the right one.
        pattern_mode = mode;
        level = lvl;
        symbol_count = static_cast<int16_t>(candidates.size());
        for (int16_t i = 1; i <= symbol_count; ++i) picks[i] = candidates[i - 1];
        element_count = 4;
        ask_position = 4;
        pattern_kinds[4] = right;
        for (int16_t k = 1; k <= 30; ++k) kind_colour[k] = graph_driver == 1 ? 2 : 9;
    }

    // Runs choose_answer, typing one key of the list each time it waits, and
    // noting the candidate under the box before each key.
    std::vector<int16_t> run(const std::vector<Press>& keys,
                             std::function<void(size_t key)> before_key = nullptr) {
        std::vector<int16_t> seen;
        // Copies of the lambda share one key list and one idle count through these pointers, so a
        // rescheduled tick carries on where the last one stopped.
        auto left = std::make_shared<std::vector<Press>>(keys);
        auto last_idles = std::make_shared<uint64_t>(pc.host.idle_count());
        std::function<void(pc::Machine&)> tick = [&, left, last_idles](pc::Machine& m) {
            const uint64_t idles = pc.host.idle_count();
            // The choice counts as waiting when the idle count rose by at least 19 since the last
            // tick, 20 ms before, and no key is pending. A rise of 18 means it was busy for part
            // of that time, and the key is held back for a later tick.
            const bool polling = idles - *last_idles + 1 >= 20 && !m.keyboard.available();
            *last_idles = idles;
            if (polling && !left->empty()) {
                // The argument is the index of the key about to be typed, 0 for the first. The
                // call comes before the press, so it sees the screen as the previous key left it.
                if (before_key) before_key(keys.size() - left->size());
                seen.push_back(cursor);
                m.keyboard.press(left->front().scan, pc::mod_none, left->front().grey);
                left->erase(left->begin());
            }
            // Ticks stop once the last key is typed. They hold references to this function's
            // locals, so the list should end with the key that ends the choice, leaving none
            // pending after the return.
            if (!left->empty()) pc.host.at(pc.host.now_ms() + 20, tick);
        };
        pc.host.at(pc.host.now_ms() + 20, tick);
        // Ten minutes of machine time is the limit: a choice that never ends leaves through
        // ProgramExit and becomes a test failure instead of a hang.
        pc.host.set_end_ms(pc.host.now_ms() + 600000);
        try {
            choose_answer();
        } catch (const pc::ProgramExit&) {
            ADD_FAILURE() << "the choice did not end";
        }
        // One more entry after the choice ends, so the result is always one longer than the key
        // list.
        seen.push_back(cursor);
        return seen;
    }

    // Takes x in the 320 point layout and reads the first device column of that point; y is not
    // scaled.
    int pixel(int x, int y) const { return pc.machine.screen.get(x * scale_x, y); }
    // Counts device points, both edges included, so a point that is two device columns wide counts
    // twice. Only x is clipped to the screen; the rows must already lie on it.
    int lit(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = std::max(0, x0) * scale_x; x < (std::min(319, x1) + 1) * scale_x; ++x)
                n += pc.machine.screen.get(x, y) != 0;
        return n;
    }
    // Changes to 0 Hz are silences and are left out, so rests between notes don't show in the
    // list.
    std::vector<uint32_t> tones_since(uint64_t t) const {
        std::vector<uint32_t> out;
        for (const auto& s : pc.host.sound_changes())
            if (s.at_ms >= t && s.hz) out.push_back(s.hz);
        return out;
    }

    // Both members are set up before the constructor's body runs, so the buffer count below is
    // taken before display_init.
    TestPc pc;
    // Buffers other tests left held when their program ended inside a routine.
    const size_t buffers_before = area_buffers_live().size();
};

INSTANTIATE_TEST_SUITE_P(Adapters, PatternChoice, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(PatternChoice, BoxMovesAndWrapsOverTheCandidates) {
    const Press space{pc::scan::space, false};
    struct Case {
        std::vector<int16_t> candidates;
        std::vector<Press> keys;
        std::vector<int16_t> cursors;    // before each key, and at the end
        std::vector<int16_t> box_lefts;  // of the candidates
    };
    // In the first case right goes 1 to 2, right again wraps to 1, left wraps to 2, left goes to
    // 1, space steps on to 2 like right, and ENTER picks 2. Box lefts are place times spacing,
    // less 16 and a shift: three candidates give 80 - 16 - 20 = 44, then 124 and 204.
    const std::vector<Case> cases = {
        {{1, 2},
         {press_right, press_right, press_left, press_left, space, press_enter},
         {1, 2, 1, 2, 1, 2, 2},
         {84, 184}},
        {{3, 1, 2},
         {press_left, space, press_right, press_right, press_enter},
         {1, 3, 1, 2, 3, 3},
         {44, 124, 204}},
        {{4, 3, 2, 1},
         {press_left, press_left, space, press_right, press_right, press_right, press_enter},
         {1, 4, 3, 4, 1, 2, 3, 3},
         {24, 94, 164, 234}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.candidates.size() << " candidates");
        box(0, 0, 319, 199, BLACK, 1, 0);
        // The right kind is whatever the last cursor place holds, so the closing ENTER is right at
        // the first try and tries_left keeps its starting 1.
        const int16_t right = c.candidates[c.cursors.back() - 1];
        // Level 2 keeps the box on the screen; at level 1 a show may take it away with the
        // candidate.
        set_row(picture_mode, 2, c.candidates, right);
        EXPECT_EQ(run(c.keys), c.cursors);
        EXPECT_EQ(chosen, c.cursors.back());
        EXPECT_EQ(tries_left, 1);
        // The right pick's box stays, LIGHTRED, around its candidate.
        const int16_t l = c.box_lefts[chosen - 1];
        EXPECT_EQ(box_left, l);
        // The picture's width plus 16 points of margin on each side.
        EXPECT_EQ(box_right, l + object_width[right] + 32);
        EXPECT_EQ(pixel(l, 115), LIGHTRED);
        EXPECT_EQ(pixel(l + 1, 116), LIGHTRED);
        EXPECT_EQ(pixel(box_right, 180), LIGHTRED);
        // Only that box: the other candidates' places show no box.
        for (int16_t i = 1; i <= symbol_count; ++i)
            if (i != chosen) {
                // Row 150 is halfway down, where a box's left side would run. The picture starts
                // 16 points further right, so only a leftover box could light this point.
                EXPECT_EQ(pixel(c.box_lefts[i - 1], 150), 0) << "candidate " << i;
            }
    }
}

TEST_P(PatternChoice, OtherKeysDoNothing) {
    set_row(picture_mode, 2, {1, 2, 3}, 1);
    const uint8_t a = 0x1E, five = 0x06, tab = pc::scan::tab;
    const uint64_t start = pc.host.now_ms();
    const auto seen = run({{a, false},
                           {five, false},
                           {pc::scan::up, true},
                           {pc::scan::down, true},
                           {tab, false},
                           press_enter});
    // Six keys and the end give seven entries, all 1: the five idle keys never move the box, and
    // ENTER then picks candidate 1.
    EXPECT_EQ(seen, (std::vector<int16_t>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(tones_since(start).empty());
}

TEST_P(PatternChoice, F1ShowsThePatternsPageAndTheChoiceGoesOn) {
    set_row(picture_mode, 2, {1, 2}, 2);
    std::string shown;
    const auto seen =
        run({{pc::scan::f1, false}, press_enter, press_right, press_enter}, [&](size_t key) {
            // Key 1 is the ENTER that closes the page, so just before it is the moment when the
            // page is still up to be read.
            if (key == 1)
                shown = testing_support::text_at_cell(pc.machine.screen, 14, 5, 34, 0, scale_x);
        });
    EXPECT_EQ(shown, help_line(3, 1));
    EXPECT_EQ(seen, (std::vector<int16_t>{1, 1, 1, 2, 2}));
    EXPECT_EQ(tries_left, 1);  // the key that closed the page picked nothing
}

TEST_P(PatternChoice, WrongPicksCountDownAndTheBoxBlinksOn) {
    set_row(picture_mode, 2, {5, 3}, 3);
    const uint64_t start = pc.host.now_ms();
    const auto seen = run({press_enter, press_enter, press_right, press_enter});
    EXPECT_EQ(seen, (std::vector<int16_t>{1, 1, 1, 2, 2}));
    // From 1, two wrong picks count down to 0 and then -1; the right pick takes nothing off. The
    // choice goes on below zero until the right pick.
    EXPECT_EQ(tries_left, -1);
    // Two notes for each wrong pick and none for the right one. The box stays on candidate 1 after
    // a wrong pick, which is why the second ENTER is wrong too.
    EXPECT_EQ(tones_since(start), (std::vector<uint32_t>{note_frequency[2], note_frequency[1],
                                                         note_frequency[2], note_frequency[1]}));
}

TEST_P(PatternChoice, StickMovesTheBoxAndItsButtonPicks) {
    set_row(line_mode, 2, {7, 8}, 8);
    joystick = 1;
    joy_present = 1;
    joy_centre_x = 128;
    joy_centre_y = 128;
    random_seed(1);
    // Pushed right for a moment, then button 1 for a moment.
    auto moved_at = std::make_shared<uint64_t>(0);
    pc.host.at(200, [moved_at](pc::Machine& m) {
        m.game_port.x = 255;
        *moved_at = m.now_ms();
    });
    // Back to the centre after 100 ms: with two candidates a second step would wrap the box to
    // candidate 1 again.
    pc.host.at(300, [](pc::Machine& m) { m.game_port.x = 128; });
    pc.host.at(700, [](pc::Machine& m) { m.game_port.button1 = true; });
    pc.host.at(800, [](pc::Machine& m) { m.game_port.button1 = false; });
    pc.host.set_end_ms(600000);
    try {
        // Called directly, not through run, since the timed events above do the work of the keys.
        choose_answer();
    } catch (const pc::ProgramExit& e) {
        FAIL() << "the choice did not end (status " << e.status << " at " << pc.host.now_ms()
               << " ms, cursor " << cursor << ")";
    }
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(cursor, 2);
    EXPECT_EQ(tries_left, 1);
    joystick = 0;
    joy_present = 0;
}

// The shows for a right pick at level 1: seeds that make celebrate_choice
// draw each of its eight numbers.
uint16_t seed_for_roll(int16_t roll) {
    // Tries seeds from 1 up until the first draw gives the roll, which must be 1 to 8 or the loop
    // never ends. The generator is left one draw on, so the caller has to seed again before using
    // the result.
    for (uint16_t seed = 1;; ++seed) {
        random_seed(seed);
        if (random_between(1, 8) == roll) return seed;
    }
}

TEST_P(PatternChoice, RightPickShowsAtLevelOne) {
    struct Case {
        const char* name;
        int16_t roll, candidates, right;  // the right candidate's place
        int tone_start, tone_step;        // 0: no tones, the plain box
        bool gone;                        // the candidate leaves its place
    };
    const Case cases[] = {
        {"slide left", 1, 2, 1, 1200, -50, true},
        {"slide left from place 2 is the plain box", 5, 2, 2, 0, 0, false},
        {"slide right", 2, 2, 2, 800, 50, true},
        {"slide right with four", 6, 4, 2, 800, 50, true},
        {"never right with three", 2, 3, 2, 0, 0, false},
        {"shrink", 3, 3, 3, 1000, 20, true},
        {"plain box", 4, 2, 1, 0, 0, false},
        {"plain box too", 8, 4, 4, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box(0, 0, 319, 199, BLACK, 1, 0);
        std::vector<int16_t> candidates = {1, 2, 3, 4};
        candidates.resize(c.candidates);
        // The candidates are the kinds 1, 2, 3 and so on in order, so a place and its kind are the
        // same number and c.right serves as both.
        set_row(picture_mode, 1, candidates, c.right);
        // Indexed by the number of candidates. Place 2 of four gives 2 * 70 - 16 - 30 = 94 for the
        // box's left side.
        const int16_t spacing[] = {0, 0, 100, 80, 70}, shift[] = {0, 0, 0, 20, 30};
        const int16_t left0 =
            static_cast<int16_t>(c.right * spacing[c.candidates] - 16 - shift[c.candidates]);
        const int16_t right0 = static_cast<int16_t>(left0 + 36 + 32);
        std::vector<Press> keys(static_cast<size_t>(c.right - 1), press_right);
        keys.push_back(press_enter);
        // The roll is the first random draw after the key.
        const uint16_t seed = seed_for_roll(c.roll);
        // Seeds 1 ms from now, ahead of run's first tick at 20 ms. The roll comes out as planned
        // only while nothing draws a random number between this and the pick.
        pc.host.at(pc.host.now_ms() + 1, [seed](pc::Machine&) { random_seed(seed); });
        pc.host.clear_sound_changes();
        const uint64_t start = pc.host.now_ms();
        run(keys);
        const auto heard = tones_since(start);
        if (c.tone_start == 0) {
            EXPECT_TRUE(heard.empty());
            EXPECT_EQ(pixel(left0, 115), LIGHTRED);
            // The area starts two points inside the box, so its double outline adds nothing to the
            // count.
            EXPECT_GT(lit(left0 + 2, 117, right0 - 2, 178), 100) << "the candidate is whole";
        } else {
            ASSERT_FALSE(heard.empty());
            // The pitch follows the box's left side: sliding left from 84 starts at 840 + 1200 =
            // 2040 Hz, and the next tone is 1990.
            EXPECT_EQ(static_cast<int>(heard[0]), 10 * left0 + c.tone_start);
            // Even steps; sliding left, the part that leaves the screen starts
            // one step further on.
            int double_steps = 0;
            for (size_t i = 1; i < heard.size(); ++i) {
                const int step = static_cast<int>(heard[i]) - static_cast<int>(heard[i - 1]);
                // A drop of 100 instead of 50 is allowed only when sliding left, and the count
                // below demands exactly one.
                if (c.tone_step < 0 && step == 2 * c.tone_step) {
                    ++double_steps;
                    continue;
                }
                EXPECT_EQ(step, c.tone_step) << "tone " << i;
            }
            EXPECT_EQ(double_steps, c.tone_step < 0 ? 1 : 0);
            // The area takes in the outline, so the box has to be gone as well as the picture.
            EXPECT_EQ(lit(left0, 115, right0, 180), 0) << "nothing left where it stood";
        }
        // Nothing ever crosses the separator or the status line.
        EXPECT_EQ(lit(0, 100, 319, 114), 0);
        // The box fills rows 115 to 180, so this check and the one above cover the rows bordering
        // it on both sides.
        EXPECT_EQ(lit(0, 181, 319, 199), 0);
    }
}

}  // namespace
