// The PATTERNS game: fifteen right answers at every difficulty, the level
// climbing and dropping by the child's results, right and wrong picks with
// their sounds, and ESC ending the game at once with every buffer given back.
#include "patterns/patterns_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "equation/equation_game.h"
#include "patterns/pattern_pictures.h"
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
using testing_support::PatternPlayer;
using testing_support::Press;
using testing_support::press_esc;
using testing_support::Question;
using testing_support::TestPc;

namespace {

// The symbols of a row as letters in order of first appearance: "ABAB...".
std::string shape_of(const std::vector<int16_t>& kinds) {
    std::map<int16_t, char> letter;
    std::string s;
    for (int16_t k : kinds) {
        if (!letter.count(k)) letter[k] = static_cast<char>('A' + letter.size());
        s += letter[k];
    }
    return s;
}

// The templates, as written for the game's designers.
const char* const templates[41] = {
    "ABAB",     "ABABA",   "ABAB",     "ABABA",    "ABABAB",   "ABABABA",  "AABAA",
    "AABAAB",   "AABAABA", "AABAABAA", "ABCAB",    "ABCABC",   "ABCABCA",  "ABCABCAB",
    "ABAABAAB", "ABAABAA", "ABAABA",   "AABBAA",   "AABBAAB",  "AABBAABB", "AAABAAAB",
    "AAABAAA",  "AAABAA",  "ABBBAB",   "ABBBABB",  "ABBBABBB", "ABBAABBA", "ABBAABB",
    "ABBAAB",   "ABBCAB",  "ABBCABB",  "ABBCABBC", "ABCDAB",   "ABCDABC",  "ABCDABCD",
    "ABCBAB",   "ABCBABC", "ABCBABCB", "ABCCAB",   "ABCCABC",  "ABCCABCC"};

bool shape_in_level(const std::string& shape, int lvl) {
    const int bounds[5] = {0, 1, 5, 16, 40};
    for (int t = bounds[lvl - 1]; t <= bounds[lvl]; ++t)
        if (shape == templates[t]) return true;
    return false;
}

class PatternsGame : public testing::TestWithParam<pc::Adapter> {
   protected:
    PatternsGame() : pc(adapter_config(GetParam())), player(pc.host) {
        display_init();
        random_seed(42);
        testing_support::reset_sound_state();
        operation = 4;
        joystick = 0;
        joy_present = 0;
        abort_flag = 0;
        current_game = 4;
        outline_only = 0;
        pc.host.set_end_ms(4 * 3600 * 1000);
    }
    ~PatternsGame() override { EXPECT_EQ(area_buffers_live().size(), buffers_before); }

    void play() {
        try {
            patterns_game();
        } catch (const pc::ProgramExit& e) {
            FAIL() << "the game did not end (status " << e.status << ")";
        }
    }

    // The rows: the first question of each (a new row starts at ask
    // position n in picture mode, 6 or n in line mode).
    std::vector<Question> rows() const {
        std::vector<Question> out;
        for (const Question& q : player.questions)
            if (out.empty() || q.ask <= out.back().ask || q.kinds != out.back().kinds)
                out.push_back(q);
        return out;
    }

    TestPc pc;
    // Buffers other tests left held when their program ended inside a routine.
    const size_t buffers_before = area_buffers_live().size();
    PatternPlayer player;
};

INSTANTIATE_TEST_SUITE_P(Adapters, PatternsGame, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(PatternsGame, FifteenRightAnswersAtEveryDifficulty) {
    struct Case {
        int16_t difficulty, mode, ceiling;
    };
    for (const Case c : {Case{2, picture_mode, 3}, Case{3, picture_mode, 3},
                         Case{4, picture_mode, 4}, Case{5, line_mode, 4}}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
        operation = c.difficulty;
        player.questions.clear();
        player.start();
        play();
        EXPECT_EQ(abort_flag, 0);
        EXPECT_EQ(operation, c.difficulty);
        EXPECT_EQ(answered, 16);
        ASSERT_EQ(player.questions.size(), 15u);
        const auto all_rows = rows();
        int16_t answers_before = 1;
        for (size_t r = 0; r < all_rows.size(); ++r) {
            const Question& q = all_rows[r];
            SCOPED_TRACE(testing::Message() << "row " << r);
            EXPECT_EQ(q.mode, c.mode);
            // Never wrong: the level is the answers so far, from 2, up to the ceiling.
            const int16_t expected = r == 0 ? 2 : std::min(answers_before, c.ceiling);
            EXPECT_EQ(q.level, expected);
            EXPECT_TRUE(shape_in_level(shape_of(q.kinds), q.level)) << shape_of(q.kinds);
            EXPECT_EQ(q.kind_pool, c.mode == line_mode ? 30 : 24);
            EXPECT_EQ(q.ask, c.mode == line_mode && q.n >= 6 ? 6 : q.n);
            for (int16_t k : q.kinds) EXPECT_LE(k, q.kind_pool);
            // Line rows ask for the places from 6 to the end, up to the 15th answer.
            const int asked =
                (r + 1 < all_rows.size() ? all_rows[r + 1].answered : 16) - q.answered;
            const int expected_asked = c.mode == line_mode && q.n > 6 ? q.n - 5 : 1;
            if (r + 1 < all_rows.size()) {
                EXPECT_EQ(asked, expected_asked);
            } else {
                EXPECT_LE(asked, expected_asked);
            }
            answers_before = static_cast<int16_t>(answers_before + asked);
        }
        EXPECT_EQ(answers_before, 16);
        abort_flag = 0;
    }
}

TEST_P(PatternsGame, LevelDropsWithTwoWrongPicksInARowAndClimbsBack) {
    struct Case {
        const char* name;
        std::map<int, int> wrongs;    // question -> wrong picks before the right one
        std::vector<int16_t> levels;  // of the first rows
    };
    const std::vector<Case> cases = {
        {"never wrong", {}, {2, 2, 3, 4, 4, 4}},
        {"one wrong pick is no trouble", {{0, 1}, {1, 1}, {2, 1}}, {2, 2, 3, 4, 4}},
        {"two wrong picks at once", {{0, 2}}, {2, 1, 1, 2, 2, 3, 3, 4, 4}},
        {"six right after two troubled rows", {{1, 2}, {3, 3}}, {2, 2, 1, 2, 1, 2, 2, 2, 3}},
    };
    operation = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.questions.clear();
        player.wrong_picks.clear();
        player.start([&](const Question& q) {
            auto it = c.wrongs.find(q.answered - 1);
            return it == c.wrongs.end() ? 0 : it->second;
        });
        play();
        ASSERT_EQ(player.questions.size(), 15u);
        for (size_t i = 0; i < c.levels.size(); ++i) {
            EXPECT_EQ(player.questions[i].level, c.levels[i]) << "row " << i;
            // Level 1 draws from the five plain figures only.
            if (player.questions[i].level == 1) {
                EXPECT_EQ(player.questions[i].kind_pool, 5);
                for (int16_t k : player.questions[i].picks) EXPECT_LE(k, 5);
            }
        }
        for (auto [question, n] : c.wrongs) EXPECT_EQ(player.wrong_picks[question], n);
    }
}

TEST_P(PatternsGame, ManyGamesWithMistakesEndAfterFifteenAndKeepTheBandAndStatusLine) {
    for (uint16_t seed = 1; seed <= 12; ++seed)
        for (int16_t difficulty : {2, 4, 5}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " difficulty " << difficulty);
            random_seed(seed);
            operation = difficulty;
            player.questions.clear();
            player.wrong_picks.clear();
            // Wrong picks now and then, up to three in a choice.
            player.start([seed](const Question& q) { return (q.answered * 7 + seed) % 5 % 4; });
            play();
            EXPECT_EQ(abort_flag, 0);
            EXPECT_EQ(player.questions.size(), 15u);
            for (const Question& q : player.questions) {
                EXPECT_GE(q.level, 1);
                EXPECT_LE(q.level, difficulty < 4 ? 3 : 4);
            }
            // The band's outline and the status line's first cell are still there.
            const int sx = scale_x == 2 ? 2 : 1;
            for (int x : {0, 100, 319}) {
                EXPECT_EQ(pc.machine.screen.get(x * sx, 108), LIGHTGREEN);
                EXPECT_EQ(pc.machine.screen.get(x * sx, 111), LIGHTGREEN);
            }
            bool status_lit = false;
            for (int x = 0; x < 8; ++x)
                for (int y = 192; y < 200; ++y)
                    status_lit = status_lit || pc.machine.screen.get(x, y);
            EXPECT_TRUE(status_lit);
        }
}

TEST_P(PatternsGame, InLineRowsOnlyTheLastChoiceCountsAsTrouble) {
    operation = 5;
    for (bool at_last : {false, true}) {
        SCOPED_TRACE(at_last ? "wrong at the last place" : "wrong at the first place");
        player.questions.clear();
        player.wrong_picks.clear();
        // Two wrong picks in rows that ask more than once: at their first or last place.
        player.start([&](const Question& q) {
            if (q.n <= 6) return 0;
            return (at_last ? q.ask == q.n : q.ask == 6) ? 2 : 0;
        });
        play();
        ASSERT_EQ(player.questions.size(), 15u);
        // The level of each row from the answers and the troubled rows before it.
        int16_t troubled = 1;
        const auto all_rows = rows();
        for (size_t r = 1; r < all_rows.size(); ++r) {
            const Question& before = all_rows[r - 1];
            if (at_last && before.n > 6) ++troubled;
            const int16_t expected =
                std::clamp<int16_t>(static_cast<int16_t>(all_rows[r].answered / troubled), 1, 4);
            EXPECT_EQ(all_rows[r].level, expected) << "row " << r;
        }
        EXPECT_EQ(trouble, troubled);
    }
}

TEST_P(PatternsGame, WrongPickBuzzesAndRightPickPlaysTheTune) {
    std::vector<uint64_t> polls;
    player.start([](const Question& q) { return q.answered == 1 ? 1 : 0; });
    play();
    ASSERT_GE(player.enters.size(), 2u);
    ASSERT_FALSE(player.enters[0].second);
    ASSERT_TRUE(player.enters[1].second);
    auto tones_between = [&](uint64_t from, uint64_t to) {
        std::vector<uint32_t> out;
        for (const auto& s : pc.host.sound_changes())
            if (s.at_ms >= from && s.at_ms < to && s.hz) out.push_back(s.hz);
        return out;
    };
    // The buzz: notes 3 and 2 (with a rest between), then silence while the box blinks on.
    EXPECT_EQ(tones_between(player.enters[0].first, player.enters[1].first),
              (std::vector<uint32_t>{note_frequency[2], note_frequency[1]}));
    // The right pick: "acabcd" in octave 4, the first sounds after the key.
    auto tune = tones_between(player.enters[1].first, player.enters[1].first + 2000);
    tune.resize(std::min<size_t>(tune.size(), 6));
    const int o4 = 4 * 12;
    EXPECT_EQ(tune, (std::vector<uint32_t>{note_frequency[o4 + 9], note_frequency[o4],
                                           note_frequency[o4 + 9], note_frequency[o4 + 11],
                                           note_frequency[o4], note_frequency[o4 + 2]}));
    EXPECT_EQ(player.wrong_picks[0], 1);
}

TEST_P(PatternsGame, EscEndsTheGameAtOnce) {
    struct Case {
        int16_t difficulty;
        int question;  // ESC at this question's first key
    };
    for (const Case c : {Case{4, 0}, Case{4, 6}, Case{5, 9}}) {
        SCOPED_TRACE(testing::Message()
                     << "difficulty " << c.difficulty << " question " << c.question);
        operation = c.difficulty;
        abort_flag = 0;
        player.questions.clear();
        uint64_t esc_at = 0;
        player.start(nullptr, [&](const Question&, int keys) {
            if (static_cast<int>(player.questions.size()) == c.question + 1 && keys == 0) {
                esc_at = pc.host.now_ms();
                return press_esc;
            }
            return Press{0, false};
        });
        pc.host.clear_sound_changes();
        play();
        EXPECT_EQ(abort_flag, 1);
        EXPECT_EQ(player.questions.size(), static_cast<size_t>(c.question + 1));
        // The stop notice's second, and nothing after it.
        EXPECT_GE(pc.host.now_ms() - esc_at, 1000u);
        EXPECT_LT(pc.host.now_ms() - esc_at, 1100u);
        for (const auto& s : pc.host.sound_changes())
            EXPECT_TRUE(s.at_ms <= esc_at || s.hz == 0) << s.hz << " Hz at " << s.at_ms;
        EXPECT_EQ(area_buffers_live().size(), buffers_before);
        EXPECT_EQ(operation, c.difficulty);
    }
    abort_flag = 0;
}

}  // namespace
