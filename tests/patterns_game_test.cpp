// The PATTERNS game: fifteen right answers at every difficulty, the level
// climbing and dropping by the child's results, the box moving with keys and
// stick, right and wrong picks with their sounds, the right-answer shows, and
// ESC ending the game at once with every buffer given back.
#include "patterns/patterns_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "equation/equation_game.h"
#include "hosts/png/png_writer.h"
#include "patterns/pattern_pictures.h"
#include "pc/keyboard.h"
#include "shell/help.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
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

namespace {

// What a question looked like when its choice began.
struct Question {
    int16_t answered, level, trouble, mode, kind_pool, n, symbols, ask;
    std::vector<int16_t> kinds;  // the row's kinds, places 1..n
    std::vector<int16_t> picks;  // candidates 1..symbols
    int16_t right;               // the right candidate
};

// A key press the player makes: a scan code, grey for the separate arrows.
struct Press {
    uint8_t scan;
    bool grey;
};
constexpr Press press_right{pc::scan::right, true}, press_left{pc::scan::left, true},
    press_enter{pc::scan::enter, false}, press_esc{pc::scan::esc, false};

// Plays PATTERNS through the headless host: whenever the program waits in a
// choice it types one key, by default towards the right candidate.
class PatternPlayer {
   public:
    // How many wrong picks to make before the right one in a question.
    using Wrongs = std::function<int(const Question&)>;
    // Another key instead of the player's own; scan 0 plays on.
    using Override = std::function<Press(const Question&, int keys_so_far)>;

    explicit PatternPlayer(hosts::HeadlessHost& host) : host_(host) {}
    ~PatternPlayer() { ++*run_; }

    void start(Wrongs wrongs = nullptr, Override override = nullptr) {
        wrongs_ = wrongs;
        override_ = override;
        ++*run_;
        last_idles_ = host_.idle_count();
        schedule();
    }

    std::vector<Question> questions;
    std::vector<int> wrong_picks;                   // per question
    std::vector<std::pair<uint64_t, bool>> enters;  // time of each ENTER, right or wrong

   private:
    static constexpr uint64_t every_ms = 20;

    void schedule() {
        host_.at(host_.now_ms() + every_ms, [this, token = run_, run = *run_](pc::Machine& m) {
            if (*token == run) tick(m);
        });
    }

    static Question look() {
        Question q{answered,     level,        trouble, pattern_mode, kind_pool, element_count,
                   symbol_count, ask_position, {},      {},           0};
        for (int i = 1; i <= element_count; ++i) q.kinds.push_back(pattern_kinds[i]);
        for (int i = 1; i <= symbol_count; ++i) {
            q.picks.push_back(picks[i]);
            if (picks[i] == pattern_kinds[ask_position]) q.right = static_cast<int16_t>(i);
        }
        return q;
    }

    void tick(pc::Machine& m) {
        const uint64_t idles = host_.idle_count();
        const bool polling = idles - last_idles_ + 1 >= every_ms && !m.keyboard.available();
        last_idles_ = idles;
        if (polling) {
            if (questions.empty() || questions.back().answered != answered) {
                questions.push_back(look());
                wrong_picks.push_back(0);
                keys_ = 0;
            }
            const Question& q = questions.back();
            Press p = override_ ? override_(q, keys_) : Press{0, false};
            if (p.scan == 0) {
                const int wanted_wrong = wrongs_ ? wrongs_(q) : 0;
                int target = q.right;
                if (wrong_picks.back() < wanted_wrong) target = q.right == 1 ? 2 : 1;
                if (cursor != target) {
                    p = press_right;
                } else {
                    p = press_enter;
                    const bool right = target == q.right;
                    enters.push_back({host_.now_ms(), right});
                    if (!right) ++wrong_picks.back();
                }
            }
            ++keys_;
            m.keyboard.press(p.scan, pc::mod_none, p.grey);
        }
        schedule();
    }

    hosts::HeadlessHost& host_;
    uint64_t last_idles_ = 0;
    Wrongs wrongs_;
    Override override_;
    std::shared_ptr<int> run_ = std::make_shared<int>(0);
    int keys_ = 0;
};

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

TEST_P(PatternsGame, ScreenAtEveryDifficulty) {
    const char* dir = std::getenv("MIRABOO_SHOTS");
    if (!dir) GTEST_SKIP() << "set MIRABOO_SHOTS to write the shots";
    for (int16_t difficulty : {2, 3, 4, 5}) {
        operation = difficulty;
        player.questions.clear();
        int shot = 0;
        player.start(nullptr, [&](const Question& q, int keys) {
            if (keys == 0 && (q.answered == 1 || q.answered == 5 || q.answered == 12)) {
                std::string error;
                hosts::write_screen_png(
                    pc.machine.screen,
                    std::string(dir) + "/game_" + testing_support::adapter_name({GetParam(), 0}) +
                        "_d" + std::to_string(difficulty) + "_" + std::to_string(shot++) + ".png",
                    &error);
            }
            return Press{0, false};
        });
        play();
    }
}

// One choice on its own, with the row's state set by hand.
class PatternChoice : public testing::TestWithParam<pc::Adapter> {
   protected:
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
    ~PatternChoice() override { EXPECT_EQ(area_buffers_live().size(), buffers_before); }

    static pc::MachineConfig config() {
        pc::MachineConfig c = adapter_config(GetParam());
        c.game_port = true;
        return c;
    }

    // A row A B (C D) A asking for A; candidates in the order given.
    void set_row(int16_t mode, int16_t lvl, std::vector<int16_t> candidates, int16_t right) {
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
        auto left = std::make_shared<std::vector<Press>>(keys);
        auto last_idles = std::make_shared<uint64_t>(pc.host.idle_count());
        std::function<void(pc::Machine&)> tick = [&, left, last_idles](pc::Machine& m) {
            const uint64_t idles = pc.host.idle_count();
            const bool polling = idles - *last_idles + 1 >= 20 && !m.keyboard.available();
            *last_idles = idles;
            if (polling && !left->empty()) {
                if (before_key) before_key(keys.size() - left->size());
                seen.push_back(cursor);
                m.keyboard.press(left->front().scan, pc::mod_none, left->front().grey);
                left->erase(left->begin());
            }
            if (!left->empty()) pc.host.at(pc.host.now_ms() + 20, tick);
        };
        pc.host.at(pc.host.now_ms() + 20, tick);
        pc.host.set_end_ms(pc.host.now_ms() + 600000);
        try {
            choose_answer();
        } catch (const pc::ProgramExit&) {
            ADD_FAILURE() << "the choice did not end";
        }
        seen.push_back(cursor);
        return seen;
    }

    int pixel(int x, int y) const { return pc.machine.screen.get(x * scale_x, y); }
    int lit(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = std::max(0, x0) * scale_x; x < (std::min(319, x1) + 1) * scale_x; ++x)
                n += pc.machine.screen.get(x, y) != 0;
        return n;
    }
    std::vector<uint32_t> tones_since(uint64_t t) const {
        std::vector<uint32_t> out;
        for (const auto& s : pc.host.sound_changes())
            if (s.at_ms >= t && s.hz) out.push_back(s.hz);
        return out;
    }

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
        const int16_t right = c.candidates[c.cursors.back() - 1];
        set_row(picture_mode, 2, c.candidates, right);
        EXPECT_EQ(run(c.keys), c.cursors);
        EXPECT_EQ(chosen, c.cursors.back());
        EXPECT_EQ(tries_left, 1);
        // The right pick's box stays, LIGHTRED, around its candidate.
        const int16_t l = c.box_lefts[chosen - 1];
        EXPECT_EQ(box_left, l);
        EXPECT_EQ(box_right, l + object_width[right] + 32);
        EXPECT_EQ(pixel(l, 115), LIGHTRED);
        EXPECT_EQ(pixel(l + 1, 116), LIGHTRED);
        EXPECT_EQ(pixel(box_right, 180), LIGHTRED);
        // Only that box: the other candidates' places show no box.
        for (int16_t i = 1; i <= symbol_count; ++i)
            if (i != chosen) {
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
    EXPECT_EQ(seen, (std::vector<int16_t>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(tones_since(start).empty());
}

TEST_P(PatternChoice, F1ShowsThePatternsPageAndTheChoiceGoesOn) {
    set_row(picture_mode, 2, {1, 2}, 2);
    std::string shown;
    const auto seen =
        run({{pc::scan::f1, false}, press_enter, press_right, press_enter}, [&](size_t key) {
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
    EXPECT_EQ(tries_left, -1);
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
    pc.host.at(300, [](pc::Machine& m) { m.game_port.x = 128; });
    pc.host.at(700, [](pc::Machine& m) { m.game_port.button1 = true; });
    pc.host.at(800, [](pc::Machine& m) { m.game_port.button1 = false; });
    pc.host.set_end_ms(600000);
    try {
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
        set_row(picture_mode, 1, candidates, c.right);
        const int16_t spacing[] = {0, 0, 100, 80, 70}, shift[] = {0, 0, 0, 20, 30};
        const int16_t left0 =
            static_cast<int16_t>(c.right * spacing[c.candidates] - 16 - shift[c.candidates]);
        const int16_t right0 = static_cast<int16_t>(left0 + 36 + 32);
        std::vector<Press> keys(static_cast<size_t>(c.right - 1), press_right);
        keys.push_back(press_enter);
        // The roll is the first random draw after the key.
        const uint16_t seed = seed_for_roll(c.roll);
        pc.host.at(pc.host.now_ms() + 1, [seed](pc::Machine&) { random_seed(seed); });
        pc.host.clear_sound_changes();
        const uint64_t start = pc.host.now_ms();
        run(keys);
        const auto heard = tones_since(start);
        if (c.tone_start == 0) {
            EXPECT_TRUE(heard.empty());
            EXPECT_EQ(pixel(left0, 115), LIGHTRED);
            EXPECT_GT(lit(left0 + 2, 117, right0 - 2, 178), 100) << "the candidate is whole";
        } else {
            ASSERT_FALSE(heard.empty());
            EXPECT_EQ(static_cast<int>(heard[0]), 10 * left0 + c.tone_start);
            // Even steps; sliding left, the part that leaves the screen starts
            // one step further on.
            int double_steps = 0;
            for (size_t i = 1; i < heard.size(); ++i) {
                const int step = static_cast<int>(heard[i]) - static_cast<int>(heard[i - 1]);
                if (c.tone_step < 0 && step == 2 * c.tone_step) {
                    ++double_steps;
                    continue;
                }
                EXPECT_EQ(step, c.tone_step) << "tone " << i;
            }
            EXPECT_EQ(double_steps, c.tone_step < 0 ? 1 : 0);
            EXPECT_EQ(lit(left0, 115, right0, 180), 0) << "nothing left where it stood";
        }
        // Nothing ever crosses the separator or the status line.
        EXPECT_EQ(lit(0, 100, 319, 114), 0);
        EXPECT_EQ(lit(0, 181, 319, 199), 0);
    }
}

}  // namespace
