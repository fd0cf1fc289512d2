// What the games tell the practice record, seen in the record the whole
// program keeps on the headless host (the session's steps, as the executable
// takes them, with the clock pinned): a session of EQUATION, CONSTRUCT and
// PATTERNS each, played by a player that reads the problem from the game's
// state and types right and wrong answers; the record must name exactly the
// problems shown and the answers typed.
#include "platform/practice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "equation/equation.h"
#include "hosts/common/session.h"
#include "hosts/headless/headless_host.h"
#include "patterns/patterns_game.h"
#include "pc/machine.h"
#include "shell/games.h"
#include "shell/settings.h"
#include "support/equation_answers.h"
#include "support/in_temp_dir.h"
#include "support/pattern_player.h"
#include "support/practice_csv.h"
#include "support/sound_state.h"
#include "toolkit/canvas.h"
#include "toolkit/utils.h"

namespace {

using testing_support::CsvRow;

constexpr int64_t clock_s = 1800000000;  // 2027-01-15 08:00:00 UTC
// From the title to a game in the text menu, with the menu's own options.
const char* const equation_menu = "@1000 space +1500 alt-m +500 enter enter enter enter";
const char* const construct_menu = "@1000 space +1500 alt-m +500 space enter enter enter enter";
const char* const patterns_menu =
    "@1000 space +1500 alt-m +500 space space space enter enter enter";

// The time as the record writes it, of machine time ms.
std::string local_time(uint64_t ms) {
    const std::time_t t = static_cast<std::time_t>(clock_s + static_cast<int64_t>(ms / 1000));
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

std::vector<std::string> settings_now() {
    return {std::to_string(operation), std::to_string(joystick), std::to_string(eq_format),
            std::to_string(top_number)};
}

// One problem as the player saw it and answered it.
struct Asked {
    std::string text;
    std::vector<std::string> options;
    uint64_t seen_ms = 0;              // when the player found the game waiting
    std::vector<std::string> typed;    // the answers typed, in order
    std::optional<uint64_t> right_ms;  // when the right one was typed
};

std::function<void()> game_started;
void (*real_play[4])() = {};
template <int G>
void watched_play() {
    if (game_started) game_started();
    real_play[G]();
}

class PracticeSessions : public testing::Test {
   protected:
    PracticeSessions() {
        setenv("TZ", "UTC", 1);
        tzset();
        for (int g = 0; g < 4; ++g) real_play[g] = game_table[g].play;
        game_table[0].play = watched_play<0>;
        game_table[1].play = watched_play<1>;
        game_table[2].play = watched_play<2>;
        game_table[3].play = watched_play<3>;
        testing_support::reset_sound_state();
    }
    ~PracticeSessions() override {
        game_started = nullptr;
        for (int g = 0; g < 4; ++g) game_table[g].play = real_play[g];
    }

    // Runs the program from the title with the menu keys, as the executable
    // does; at the game's start the test's player starts and the options are
    // noted. The run ends five seconds after end_soon() (time for the stop
    // notice) or at ten minutes.
    void run(const std::string& menu_keys, const std::function<void()>& start_player) {
        hosts::Options o;
        o.headless = true;
        o.clock_s = clock_s;
        std::string error;
        ASSERT_TRUE(hosts::parse_key_script(menu_keys, &o.keys, &error)) << error;
        hosts::Session session;
        ASSERT_TRUE(hosts::make_session(o, 0, &session, &error)) << error;
        pc::Machine machine(session.config, host);
        host.bind(machine);
        hosts::schedule_session(
            o, session, [this](uint64_t ms, auto a) { host.at(ms, std::move(a)); },
            [](const pc::Machine&, const hosts::Shot&, std::string*) { return true; });
        host.set_end_ms(10 * 60 * 1000);
        game_started = [&] {
            start_options = settings_now();
            start_ms = host.now_ms();
            start_player();
        };
        EXPECT_EQ(hosts::record_and_run(machine, session), 124);
        // Buffers a game held when the run ended inside it.
        for (const auto& held : area_buffers_live()) area_free(held.buffer);
        const auto rows = testing_support::parse_csv(
            testing_support::read_whole_file(dir.path() / "miraboo-record.csv"));
        ASSERT_TRUE(rows);
        record = *rows;
    }

    void end_soon() {
        host.at(host.now_ms() + 5000, [](pc::Machine&) { throw pc::ProgramExit{124}; });
    }

    // The record must be: the header, the start, one line for each problem
    // asked, the end by ESC.
    void expect_record(const char* game) {
        ASSERT_EQ(record.size(), asked.size() + 3);
        EXPECT_EQ(record[0], testing_support::practice_columns());
        CsvRow start = {local_time(start_ms), "", game, "start"};
        start.insert(start.end(), start_options.begin(), start_options.end());
        start.resize(13);
        EXPECT_EQ(record[1], start);
        for (size_t i = 0; i < asked.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "problem " << i + 1 << ": " << asked[i].text);
            const Asked& a = asked[i];
            CsvRow line = record[i + 2];
            ASSERT_EQ(line.size(), 13u);
            // Shown before the player found the game waiting, after the last problem.
            EXPECT_LE(line[0], local_time(a.seen_ms));
            EXPECT_GE(line[0], local_time(i == 0 ? start_ms : asked[i - 1].seen_ms));
            std::string typed;
            for (const std::string& t : a.typed) typed += (typed.empty() ? "" : " ") + t;
            CsvRow expected = {line[0], "", game, "problem"};
            expected.insert(expected.end(), a.options.begin(), a.options.end());
            const bool first_right = a.right_ms && a.typed.size() == 1;
            for (const std::string& f :
                 {a.text, typed, std::string(first_right ? "1" : "0"), line[11], std::string()})
                expected.push_back(f);
            EXPECT_EQ(line, expected);
            if (a.right_ms) {
                // From shown (a little before seen) to the right key.
                const double seconds = std::atof(line[11].c_str());
                const double typed_after = (*a.right_ms - a.seen_ms) / 1000.0;
                EXPECT_GE(seconds, typed_after - 0.05) << line[11];
                EXPECT_LE(seconds, typed_after + 0.2) << line[11];
            } else {
                EXPECT_EQ(line[11], "");
            }
        }
        CsvRow end = record.back();
        EXPECT_EQ(
            std::vector<std::string>(end.begin() + 2, end.end()),
            (std::vector<std::string>{game, "end", start_options[0], start_options[1],
                                      start_options[2], start_options[3], "", "", "", "", "esc"}));
    }

    testing_support::InTempDir dir;
    hosts::HeadlessHost host;
    std::vector<std::string> start_options;
    uint64_t start_ms = 0;
    std::vector<Asked> asked;
    std::vector<CsvRow> record;
};

// The equation on the screen, from the engine's numbers: the missing number's
// place is the second operand's (x 160, shifted left for two digits) or the
// result's (x 265, shifted).
std::string equation_text(const std::string& prefix) {
    const bool addition = problem_type == 2;
    const int a = first_number, b = second_number, c = addition ? a + b : a - b;
    const std::string op = addition ? " + " : " - ";
    if (missing_x < RESULT_PLACE_X - 20)
        return prefix + std::to_string(a) + op + "? = " + std::to_string(c);
    return prefix + std::to_string(a) + op + std::to_string(b) + " = ?";
}

// Plays an equation game: for problem q the wrong digits of wrongs[q] (offsets
// from the missing number), then the right answer; ESC at problem esc_at.
struct EquationScript {
    std::vector<std::vector<int>> wrongs;
    int esc_at;
};

class EquationSessions : public PracticeSessions {
   protected:
    // Starts the player on the script; prefix() names the problem's scene.
    void play(const EquationScript& script, std::function<std::string()> prefix) {
        player.on_question = [this, prefix](int) {
            asked.push_back({equation_text(prefix()), settings_now(), host.now_ms(), {}, {}});
        };
        keys_done.clear();
        player.start([this, script](int q, int) -> uint8_t {
            Asked& a = asked.back();
            const size_t k = keys_done[q]++;
            if (q == script.esc_at) {
                if (k == 0) end_soon();
                return 0x01;  // ESC
            }
            EXPECT_LT(missing_number, 10) << "the scripts are for one-digit answers";
            const std::vector<int> none;
            const std::vector<int>& wrong =
                q < static_cast<int>(script.wrongs.size()) ? script.wrongs[q] : none;
            if (k < wrong.size()) {
                const int d = (missing_number + wrong[k]) % 10;
                a.typed.push_back(std::to_string(d));
                return testing_support::digit_scan_code(d);
            }
            a.typed.push_back(std::to_string(missing_number));
            a.right_ms = host.now_ms();
            return 0;  // the right digit
        });
    }
    ~EquationSessions() override { player.stop(); }

    testing_support::EquationPlayer player{host};
    std::map<int, size_t> keys_done;
};

TEST_F(EquationSessions, EquationRecordsEachProblemAndEveryAnswerTyped) {
    // Wrong then right; right at once; the same wrong key twice (one try as
    // the game counts, two answers typed), another, then right; ESC.
    run(equation_menu, [this] { play({{{1}, {}, {2, 2, 3}}, 3}, [] { return std::string(); }); });
    ASSERT_EQ(asked.size(), 4u);
    expect_record("EQUATION");
}

TEST_F(EquationSessions, ConstructNamesTheSceneBeforeEachEquation) {
    // The scene being built: the one number of the scene table the game has
    // drawn (it clears the table as it starts, and these problems stay in
    // its first scene, which has at least six).
    const auto scene = [] {
        std::string prefix;
        for (int s = 1; s <= 12; ++s)
            if (used_flags[s]) {
                EXPECT_TRUE(prefix.empty()) << "two scenes drawn";
                prefix = "scene " + std::to_string(s) + ": ";
            }
        EXPECT_FALSE(prefix.empty());
        return prefix;
    };
    run(construct_menu, [&] { play({{{}, {4}, {}, {5, 6}}, 4}, scene); });
    ASSERT_EQ(asked.size(), 5u);
    expect_record("CONSTRUCT");
}

// The row up to the place asked for, lettered by first showing, and "?".
std::string row_letters(const testing_support::Question& q) {
    std::vector<int16_t> order;
    std::string letters;
    for (int i = 0; i + 1 < q.ask; ++i) {
        size_t l = 0;
        while (l < order.size() && order[l] != q.kinds[i]) ++l;
        if (l == order.size()) order.push_back(q.kinds[i]);
        letters += static_cast<char>('A' + l);
    }
    return letters + "?";
}

TEST_F(PracticeSessions, PatternsNamesLevelRowAndTheCandidatesPicked) {
    testing_support::PatternPlayer player(host);
    // Right at once, one wrong pick, two wrong picks, then ESC.
    const int wrongs[] = {0, 1, 2};
    const int esc_at = 4;          // answered: 1 + right answers so far
    std::map<int, uint64_t> seen;  // when the player first found each choice waiting
    run(patterns_menu, [&] {
        player.start([&](const testing_support::Question& q) { return wrongs[q.answered - 1]; },
                     [&](const testing_support::Question& q, int keys) {
                         if (keys == 0) seen[q.answered] = host.now_ms();
                         if (q.answered != esc_at) return testing_support::Press{0, false};
                         if (keys == 0) end_soon();
                         return testing_support::press_esc;
                     });
    });
    ASSERT_EQ(player.questions.size(), 4u);
    size_t enter = 0;
    for (const testing_support::Question& q : player.questions) {
        EXPECT_EQ(q.mode, picture_mode);  // one place asked in each row
        Asked a;
        a.text = "difficulty " + start_options[0] + " level " + std::to_string(q.level) + " row " +
                 std::to_string(q.answered) + ": " + row_letters(q);
        a.options = start_options;
        a.seen_ms = seen[q.answered];
        const int16_t wrong = q.right == 1 ? 2 : 1;
        while (enter < player.enters.size() && !a.right_ms) {
            const auto [at_ms, right] = player.enters[enter++];
            a.typed.push_back(std::to_string(right ? q.right : wrong));
            if (right) a.right_ms = at_ms;
        }
        asked.push_back(a);
    }
    EXPECT_EQ(enter, player.enters.size());
    expect_record("PATTERNS");
}

}  // namespace
