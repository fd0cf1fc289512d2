// The EQUATION game: its passes and kinds, the ranges it keeps to whatever
// the settings say, ESC and the keys typed while objects move, and where the
// objects stand and in which order they act.
#include "equation/equation_game.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "equation/equation.h"
#include "equation/objects.h"
#include "equation_answers.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/lettering.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::adapter_config;
using testing_support::EquationPlayer;
using testing_support::TestPc;

namespace {

// A copy of the engine's globals, taken while a question waits. The game overwrites them with the
// next problem, so the tests judge these copies afterwards. The member order must match the brace
// lists that fill it.
struct Problem {
    int16_t type, kind, a, b, missing, top;
};

// Runs whole games on a virtual PC, once per adapter. The engine keeps its state in globals that
// outlive a test, so the constructor sets those the tests depend on.
class EquationGame : public testing::TestWithParam<pc::Adapter> {
   protected:
    EquationGame() : pc(adapter_config(GetParam())), player(pc.host) {
        display_init();
        random_seed(99);
        // 99 lies outside any range the game draws from, so the first draw is not held back by the
        // rule against repeating the previous one.
        last_draw = 99;
        eq_format = 1;
        operation = 3;
        top_number = 10;
        current_game = 1;
        abort_flag = 0;
        // Starts at 1 so that finding 0 after the first game shows that the game itself cleared
        // it.
        outline_only = 1;
        sound_on = 1;
        // A limit in virtual time: a game that hangs runs into it and leaves by ProgramExit, which
        // play() turns into a failure.
        pc.host.set_end_ms(4 * 3600 * 1000);
        player.on_question = [this](int) {
            problems.push_back({problem_type, current_kind, first_number, second_number,
                                missing_number, top_number});
        };
    }

    void play() {
        try {
            equation_game();
        } catch (const pc::ProgramExit& e) {
            // FAIL returns from play() only; the calling test still goes on to its own checks.
            FAIL() << "the game did not end (status " << e.status << ")";
        }
    }

    // Must stay ahead of player, which keeps a reference to pc.host: members are built in this
    // order and destroyed in reverse.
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
            std::set<std::pair<int16_t, int16_t>> kinds;
            for (int i = 0; i < 9; ++i) {
                const Problem& p = problems[pass * 9 + i];
                EXPECT_GE(p.kind, 1);
                EXPECT_LE(p.kind, 9);
                // The type is part of the key because addition and subtraction number their kinds
                // separately: with operation 3, kind 4 of both may occur in one pass.
                EXPECT_TRUE(kinds.insert({p.type, p.kind}).second)
                    << "kind " << p.kind << " twice in pass " << pass;
                types.insert(p.type);
            }
        }
        EXPECT_EQ(types, op == 3 ? (std::set<int16_t>{1, 2}) : (std::set<int16_t>{op}));
        EXPECT_EQ(outline_only, 0);
        EXPECT_EQ(object_buffer, nullptr);
    }
}

TEST_P(EquationGame, NumbersStayInTheRangeOfTheKindAndTheSetting) {
    // Whatever the settings hold, the highest number runs 6..10.
    const int16_t cases[][2] = {{0, 10}, {15, 10}, {99, 10}, {3, 6}, {-1, 6}, {7, 7}, {10, 10}};
    // Indexed by kind, with entry 0 as filler. The largest sum is the entry plus 2, the largest
    // first number of a subtraction the entry plus 1, both capped by the setting. Addition kind 4
    // gives 8 + 2 = 10, but only 6 when the setting is 6; subtraction kind 7 gives 4 + 1 = 5 even
    // at 10.
    const int16_t addition_limit[10] = {0, 6, 4, 6, 8, 6, 6, 6, 8, 8};
    const int16_t subtraction_limit[10] = {0, 6, 7, 9, 6, 9, 7, 4, 6, 9};
    operation = 3;
    for (auto& c : cases) {
        // Set anew for each case because the game writes the corrected value back: p.top, read
        // during play, is expected to be 10 for a setting of 15 and 6 for 3, while 0 counts as 10.
        top_number = c[0];
        problems.clear();
        player.start();
        play();
        player.stop();
        ASSERT_EQ(problems.size(), 18u) << "top " << c[0];
        for (const Problem& p : problems) {
            EXPECT_EQ(p.top, c[1]);
            if (p.type == 2) {
                int sum = p.a + p.b;
                EXPECT_GE(p.a, 1);
                EXPECT_GE(p.b, 1);
                EXPECT_LE(sum, std::min<int>(c[1], addition_limit[p.kind] + 2))
                    << "kind " << p.kind;
            } else {
                EXPECT_GE(p.b, 1);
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
        // The previous round ended with the flag raised, and a raised flag would stop the next
        // game too.
        abort_flag = 0;
        uint64_t esc_at = 0;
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
        // Questions count from 0, so stopping at 3 leaves four recorded problems.
        EXPECT_EQ(problems.size(), static_cast<size_t>(stop_at + 1));
        // One second of stop notice, and nothing after it: no animation, no sound.
        EXPECT_GE(pc.host.now_ms() - esc_at, 1000u);
        EXPECT_LT(pc.host.now_ms() - esc_at, 1100u);
        // A change to 0 Hz is the speaker going off, which is allowed after ESC; a tone is not.
        for (auto& s : pc.host.sound_changes())
            EXPECT_TRUE(s.at_ms <= esc_at || s.hz == 0) << s.hz << " Hz at " << s.at_ms;
        EXPECT_EQ(object_buffer, nullptr);
    }
}

TEST_P(EquationGame, KeysTypedWhileObjectsMoveAreThrownAway) {
    // Right after each answer, while the objects act it out: ESC and digits.
    int typed = 0;
    player.start([&](int, int digit) -> uint8_t {
        if (digit == 0) {
            // 500 ms of closing wait leave the keys to land about 100 ms later, when the objects
            // are already moving. Sent earlier, they would fall into the wait instead.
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
    // The right digit is typed at once, so digit 0 comes up a single time per question and typed
    // counts the questions.
    EXPECT_EQ(typed, 18);
}

TEST_P(EquationGame, CraneGrabBufferLivesForItsProblem) {
    operation = 2;
    std::vector<bool> buffer_held;
    // Replaces the fixture's callback, so it has to record the problem itself as well as the state
    // of the buffer.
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
        // The kind alone identifies the crane here, since operation 2 yields additions only.
        bool crane = problems[i].kind == 2;
        cranes += crane;
        EXPECT_EQ(buffer_held[i], crane) << "problem " << i;
    }
    EXPECT_EQ(cranes, 2);  // once in each pass
    EXPECT_EQ(object_buffer, nullptr);
}

TEST_P(EquationGame, ObjectColoursAreTheNineOrTheCgaOne) {
    std::set<int16_t> seen;
    // Comparing whole sets checks both directions: no colour outside the list turns up, and none
    // on it is missing after 500 draws.
    for (int i = 0; i < 500; ++i) seen.insert(random_object_colour());
    const std::set<int16_t> expected =
        graph_driver == 1 ? std::set<int16_t>{2} : std::set<int16_t>{2, 3, 4, 5, 6, 7, 9, 12, 13};
    EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Adapters, EquationGame, testing_support::three_adapters(),
                         testing_support::adapter_name);

// Where the objects stand and in which order they act, against pictures drawn
// at the places the layout gives, in the order it gives.
class ObjectLayout : public testing::Test {
   protected:
    ObjectLayout() {
        display_init();
        eq_format = 0;
        current_game = 1;
        abort_flag = 0;
        outline_only = 0;
        sound_on = 0;
        pc.host.set_end_ms(3600 * 1000);
    }

    // A seed whose first problem for (type, lo, hi) has these numbers.
    uint16_t seed_for(int16_t type, int16_t hi, int16_t a, int16_t b) {
        // Searches by trial: each seed is run through the real set-up, with last_draw reset
        // because it affects the draw. This also draws on the screen and uses up random numbers,
        // so the caller must clear and reseed afterwards.
        for (uint16_t seed = 1; seed < 20000; ++seed) {
            random_seed(seed);
            last_draw = 99;
            // The type doubles as the lower bound: a sum starts at 2, the first number of a
            // subtraction at 1.
            set_up_equation(type, type, hi);
            if (first_number == a && second_number == b) return seed;
        }
        ADD_FAILURE() << "no seed gives " << a << " and " << b;
        return 1;
    }

    std::vector<uint8_t> picture() const {
        std::vector<uint8_t> v;
        const auto& s = pc.machine.screen;
        // Stops above the equation line, so the digits and the typed answer cannot affect the
        // comparison.
        for (int y = 0; y < 118; ++y)
            for (int x = 0; x < s.width(); ++x) v.push_back(s.get(x, y));
        return v;
    }

    // Runs one problem of the kind with the numbers; the picture when the
    // question waits, and at the end.
    void run(int16_t type, int16_t kind, int16_t top, int16_t a, int16_t b,
             std::vector<uint8_t>* asked, std::vector<uint8_t>* acted) {
        top_number = top;
        problem_type = type;
        current_kind = kind;
        object_colour = type == 2 ? 2 : 9;
        set_kind_layout(type, kind);
        // Must be the same upper bound the game uses, or the seed found would give other numbers
        // in the real run. Snakes have limit 8, so 10, cut to 6 by a top of 6.
        int16_t hi = type == 2 ? std::min<int16_t>(kind_limit + 2, top)
                               : std::min<int16_t>(kind_limit + 1, top);
        uint16_t seed = seed_for(type, hi, a, b);
        box(0, 0, 319, 199, BLACK, 1, 0);
        // Puts the generator and last_draw back to where seed_for() had them when it found the
        // match.
        random_seed(seed);
        last_draw = 99;
        set_kind_layout(type, kind);
        EquationPlayer player(pc.host);
        player.on_question = [&](int) { *asked = picture(); };
        player.start();
        if (type == 2)
            addition_problem();
        else
            subtraction_problem();
        player.stop();
        *acted = picture();
        // Confirms that the game drew the numbers the seed was chosen for; otherwise the pictures
        // would show a different problem.
        ASSERT_EQ(first_number, a);
        ASSERT_EQ(second_number, b);
    }

    TestPc pc;
};

TEST_F(ObjectLayout, SnakesCentredForTheKindsLargestSumWhateverTheCap) {
    // Sums up to 6, yet five columns as for 10: 3 + 2 from x 74 (20 + 2 x 27).
    std::vector<uint8_t> asked, acted;
    run(2, 4, 6, 3, 2, &asked, &acted);
    // The expected picture is built on the same screen, which is possible because asked and acted
    // are already copies.
    box(0, 0, 319, 199, BLACK, 1, 0);
    draw_coil(74, 128, WHITE, 2);  // odd count: bottom, then top, lone in the middle
    draw_coil(74, 68, WHITE, 2);
    draw_coil(128, 98, WHITE, 2);
    // Columns are 54 apart, so the plus is centred on 128 + 54 = 182 and the second group starts
    // half a step later, at 209. The 12 moves from the centre of the sign to its left edge.
    glyph_x = 182 - 12;
    glyph_y = 88;
    big_glyph('+', LIGHTRED, LIGHTRED);
    draw_coil(209, 68, WHITE, 2);  // even count: top, then bottom
    draw_coil(209, 128, WHITE, 2);
    // Compared as a bool so that a mismatch does not print thousands of pixels.
    EXPECT_TRUE(asked == picture());
    for (auto [x, y] : {std::pair{74, 128}, {74, 68}, {128, 98}, {209, 68}, {209, 128}})
        raise_snake(static_cast<int16_t>(x), static_cast<int16_t>(y), WHITE, 2);
    EXPECT_TRUE(acted == picture());
}

TEST_F(ObjectLayout, OnlyTheAddedObjectsActWhenTheSecondNumberIsAsked) {
    eq_format = 2;
    std::vector<uint8_t> asked, acted;
    run(2, 3, 10, 2, 2, &asked, &acted);  // eggs: 2 + ? = 4, from x 21 + 2 x 34
    box(0, 0, 319, 199, BLACK, 1, 0);
    draw_egg(89, 20);
    draw_egg(89, 80);
    glyph_x = 157 - 12;
    glyph_y = 77;
    big_glyph('+', LIGHTRED, LIGHTRED);
    draw_egg(191, 20);
    draw_egg(191, 80);
    EXPECT_TRUE(asked == picture());
    // The first two eggs stay whole: the missing number is the second one, so its objects alone
    // hatch.
    hatch_chick(191, 20);
    hatch_chick(191, 80);
    EXPECT_TRUE(acted == picture());
}

TEST_F(ObjectLayout, BeesSplitFourAndOneAndTheSecondRowGoesFirst) {
    std::vector<uint8_t> asked, acted;
    run(1, 2, 10, 5, 2, &asked, &acted);
    box(0, 0, 319, 199, BLACK, 1, 0);
    for (int16_t x : {30, 100, 170, 240}) draw_bee(x, 40);
    // The lone fifth bee is centred under the row: (30 + 240) / 2 = 135.
    draw_bee(135, 90);
    EXPECT_TRUE(asked == picture());
    // Two are taken away: the second row is used up first, then the first row from its left end.
    fly_bee(135, 90);
    fly_bee(30, 40);
    EXPECT_TRUE(acted == picture());
}

TEST_F(ObjectLayout, FishSwimOffFromTheRight) {
    // 6 fish: four in the first row, two above; take 4: both above, then the
    // two rightmost of the first row.
    std::vector<uint8_t> asked, acted;
    run(1, 6, 10, 6, 4, &asked, &acted);
    box(0, 0, 319, 199, BLACK, 1, 0);
    for (int16_t x : {48, 116, 184, 252}) draw_fish(x, 75, 9);
    for (int16_t x : {116, 184}) draw_fish(x, 25, 9);
    EXPECT_TRUE(asked == picture());
    for (auto [x, y] : {std::pair{184, 25}, {116, 25}, {252, 75}, {184, 75}})
        swim_fish(static_cast<int16_t>(x), static_cast<int16_t>(y), 9);
    EXPECT_TRUE(acted == picture());
}

TEST_F(ObjectLayout, SnowflakesAndFlagsStandAlternatelyHigher) {
    std::vector<uint8_t> asked, acted;
    run(1, 7, 10, 3, 2, &asked, &acted);  // flags: one row of three from 16 + 2 x 30
    box(0, 0, 319, 199, BLACK, 1, 0);
    const int16_t xs[] = {76, 136, 196};
    for (int i = 0; i < 3; ++i) {
        // middle_y is a global that shifts the flag, so it is set before each draw: 0, 20, 0.
        // Lowering a flag needs the same value it was drawn with.
        middle_y = i % 2 ? 20 : 0;
        draw_flag(xs[i], 10, 9);
    }
    EXPECT_TRUE(asked == picture());
    // Taking 2 from 3 lowers the flags at 76 and 136, from the left; the one at 196 stays up.
    for (int i = 0; i < 2; ++i) {
        middle_y = i % 2 ? 20 : 0;
        lower_flag(xs[i], 10);
    }
    EXPECT_TRUE(acted == picture());
}

}  // namespace
