// The EQUATION game: its passes and kinds, the ranges it keeps to whatever
// the settings say, ESC and the keys typed while objects move, the crane's
// grab buffer and the objects' colours.
#include "equation/equation_game.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "equation/equation.h"
#include "equation/objects.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "support/equation_answers.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/lettering.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::adapter_config;
using testing_support::EquationPlayer;
using testing_support::TestPc;

namespace {

// A copy of the game's globals taken while a question is up, since the next problem overwrites
// them. Type 2 is an addition a + b, type 1 a subtraction that takes b from a.
struct Problem {
    int16_t type, kind, a, b, missing, top;
};

class EquationGame : public testing::TestWithParam<pc::Adapter> {
   protected:
    // The fixed seed makes every run draw the same problems. The outline switch starts at 1 so
    // that a test can see the game leave it at 0. The end time of four simulated hours, 14,400,000
    // ms, keeps a game that never finishes from hanging the test.
    EquationGame() : pc(adapter_config(GetParam())), player(pc.host) {
        display_init();
        random_seed(99);
        last_draw = 99;
        eq_format = 1;
        operation = 3;
        top_number = 10;
        current_game = 1;
        abort_flag = 0;
        outline_only = 1;
        sound_on = 1;
        pc.host.set_end_ms(4 * 3600 * 1000);
        player.on_question = [this](int) {
            problems.push_back({problem_type, current_kind, first_number, second_number,
                                missing_number, top_number});
        };
    }

    // FAIL returns only from this helper, so the calling test carries on and its own check of the
    // problem count still matters.
    void play() {
        try {
            equation_game();
        } catch (const pc::ProgramExit& e) {
            FAIL() << "the game did not end (status " << e.status << ")";
        }
    }

    // Must stay declared before the player, which is built from its host.
    TestPc pc;
    EquationPlayer player;
    std::vector<Problem> problems;
};

TEST_P(EquationGame, TwoPassesOfNineWithoutRepeatedKinds) {
    for (int16_t op : {1, 2, 3}) {
        operation = op;
        problems.clear();
        player.start();
        play();
        player.stop();
        EXPECT_EQ(abort_flag, 0);
        ASSERT_EQ(problems.size(), 18u) << "operation " << op;
        std::set<int16_t> types;
        for (int pass = 0; pass < 2; ++pass) {
            // Made anew for each pass, so a kind may return in the second. The key includes the
            // type, so with operation 3 the same kind number may come once as addition and once as
            // subtraction within a pass.
            std::set<std::pair<int16_t, int16_t>> kinds;
            for (int i = 0; i < 9; ++i) {
                const Problem& p = problems[pass * 9 + i];
                EXPECT_GE(p.kind, 1);
                EXPECT_LE(p.kind, 9);
                EXPECT_TRUE(kinds.insert({p.type, p.kind}).second)
                    << "kind " << p.kind << " twice in pass " << pass;
                types.insert(p.type);
            }
        }
        // Operation 3 must have mixed both types by the end of the game; 1 and 2 must have kept to
        // their own.
        EXPECT_EQ(types, op == 3 ? (std::set<int16_t>{1, 2}) : (std::set<int16_t>{op}));
        EXPECT_EQ(outline_only, 0);
        EXPECT_EQ(object_buffer, nullptr);
    }
}

TEST_P(EquationGame, NumbersStayInTheRangeOfTheKindAndTheSetting) {
    // Whatever the settings hold, the highest number runs 6..10.
    const int16_t cases[][2] = {{0, 10}, {15, 10}, {99, 10}, {3, 6}, {-1, 6}, {7, 7}, {10, 10}};
    // Indexed by kind, so entry 0 is only a filler. The check adds 2: kind 2 allows sums up to 4 +
    // 2 = 6 even when the highest number is 10.
    const int16_t addition_limit[10] = {0, 6, 4, 6, 8, 6, 6, 6, 8, 8};
    // Here the check adds 1 and bounds the number taken from: kind 7 stops at 4 + 1 = 5, below
    // even the smallest highest number of 6.
    const int16_t subtraction_limit[10] = {0, 6, 7, 9, 6, 9, 7, 4, 6, 9};
    operation = 3;
    for (auto& c : cases) {
        top_number = c[0];
        problems.clear();
        player.start();
        play();
        player.stop();
        ASSERT_EQ(problems.size(), 18u) << "top " << c[0];
        for (const Problem& p : problems) {
            // This was read from top_number itself during the question, so the game must have
            // corrected the global and not just a private copy: 0 has become 10, 3 has become 6,
            // and 7 is unchanged.
            EXPECT_EQ(p.top, c[1]);
            if (p.type == 2) {
                int sum = p.a + p.b;
                EXPECT_GE(p.a, 1);
                EXPECT_GE(p.b, 1);
                EXPECT_LE(sum, std::min<int>(c[1], addition_limit[p.kind] + 2))
                    << "kind " << p.kind;
            } else {
                EXPECT_GE(p.b, 1);
                // Equal numbers are allowed, so a difference may be 0 but not negative.
                EXPECT_LE(p.b, p.a);
                EXPECT_LE(p.a, std::min<int>(c[1], subtraction_limit[p.kind] + 1))
                    << "kind " << p.kind;
            }
        }
    }
}

TEST_P(EquationGame, EscAtAnAnswerEndsTheGameAtOnce) {
    // ESC at the fourth question, or at the second digit of a two-digit answer.
    for (int stop_at : {0, 3, 10}) {
        problems.clear();
        // The round before leaves the flag at 1, which would stop this game too.
        abort_flag = 0;
        uint64_t esc_at = 0;
        // A nonzero return is the key to press instead of the right digit; 0 leaves the answer to
        // the player. Questions count from 0, so a stop at 3 means four were asked.
        player.start([&](int question, int digit) -> uint8_t {
            if (question == stop_at && digit == 0) {
                esc_at = pc.host.now_ms();
                return pc::scan::esc;
            }
            return 0;
        });
        pc.host.clear_sound_changes();
        play();
        player.stop();
        EXPECT_EQ(abort_flag, 1);
        EXPECT_EQ(problems.size(), static_cast<size_t>(stop_at + 1));
        // One second of stop notice, and nothing after it: no animation, no sound.
        EXPECT_GE(pc.host.now_ms() - esc_at, 1000u);
        EXPECT_LT(pc.host.now_ms() - esc_at, 1100u);
        // After ESC the only change allowed is to 0 Hz, which turns the speaker off.
        for (auto& s : pc.host.sound_changes())
            EXPECT_TRUE(s.at_ms <= esc_at || s.hz == 0) << s.hz << " Hz at " << s.at_ms;
        EXPECT_EQ(object_buffer, nullptr);
    }
}

TEST_P(EquationGame, KeysTypedWhileObjectsMoveAreThrownAway) {
    // Right after each answer, while the objects act it out: ESC and digits.
    int typed = 0;
    // The keys are planted once for each question, at its first digit, so a two-digit answer does
    // not plant them twice. Had the game kept them, the ESC would raise the abort flag and cut the
    // 18 problems short.
    player.start([&](int, int digit) -> uint8_t {
        if (digit == 0) {
            uint64_t t = pc.host.now_ms() + 600;  // the answer's closing wait is 500 ms
            pc.host.type_key(t, pc::scan::esc);
            pc.host.type_key(t + 10, testing_support::digit_scan_code(1));
            pc.host.type_key(t + 20, pc::scan::enter);
            ++typed;
        }
        return 0;
    });
    play();
    player.stop();
    EXPECT_EQ(abort_flag, 0);
    EXPECT_EQ(problems.size(), 18u);
    EXPECT_EQ(typed, 18);
}

TEST_P(EquationGame, CraneGrabBufferLivesForItsProblem) {
    operation = 2;
    std::vector<bool> buffer_held;
    // Replaces the recorder set up by the fixture, so it has to store the problem as well as the
    // state of the buffer.
    player.on_question = [&](int) {
        problems.push_back(
            {problem_type, current_kind, first_number, second_number, missing_number, top_number});
        buffer_held.push_back(object_buffer != nullptr);
    };
    player.start();
    play();
    player.stop();
    ASSERT_EQ(problems.size(), 18u);
    int cranes = 0;
    for (size_t i = 0; i < problems.size(); ++i) {
        // Kind 2 is the crane among the additions, which is why the operation is fixed at 2. A
        // pass runs through all nine kinds, so it holds exactly one.
        bool crane = problems[i].kind == 2;
        cranes += crane;
        EXPECT_EQ(buffer_held[i], crane) << "problem " << i;
    }
    EXPECT_EQ(cranes, 2);  // once in each pass
    EXPECT_EQ(object_buffer, nullptr);
}

TEST_P(EquationGame, ObjectColoursAreTheNineOrTheCgaOne) {
    std::set<int16_t> seen;
    // With nine colours, 500 draws make it next to impossible to miss one by chance, so the test
    // can ask for the exact set and not just for membership.
    for (int i = 0; i < 500; ++i) seen.insert(random_object_colour());
    const std::set<int16_t> expected =
        graph_driver == 1 ? std::set<int16_t>{2} : std::set<int16_t>{2, 3, 4, 5, 6, 7, 9, 12, 13};
    EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Adapters, EquationGame, testing_support::three_adapters(),
                         testing_support::adapter_name);

}  // namespace
