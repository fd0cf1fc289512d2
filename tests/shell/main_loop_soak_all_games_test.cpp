// The whole program, headless, for two hours of virtual time on each display
// adapter (and once with a game port and a moving stick), steered into each of
// the four games in turn through the text menu, with keys weighted to what the
// running game wants. It must neither crash nor hang, give no area buffer out
// for long, start every game with settings in range and keep the settings file
// to sixteen valid values.
//
// The seed is printed; MIRABOO_SOAK_SEED=n replays a run, MIRABOO_SOAK_MINUTES=m
// changes its length.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "equation/equation.h"
#include "pc/keyboard.h"
#include "shell/games.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "support/soak_support.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"

namespace {

namespace fs = std::filesystem;
namespace scan = pc::scan;
using namespace testing_support;

// Exactly sixteen values, each game's in range (or a first store's four 1s).
std::string settings_fault(const std::vector<int>& v) {
    if (v.size() != 16) return std::to_string(v.size()) + " values";
    return settings_rows_fault(v);
}

// Each game's start, seen from the game table: the settings it starts with
// (just loaded or stored by the main loop) and how often it started.
struct GameStarts {
    uint64_t count[4] = {};
    uint64_t praised[4] = {};
    uint64_t from_pictures[4] = {};  // chosen in the picture menu (settings loaded)
    uint64_t with_stick[4] = {};     // with the joystick on
    bool text_menu_seen = false;     // the text menu was open since the last start
    std::string fault;
};
GameStarts* starts = nullptr;
void (*real_play[4])() = {};
void (*real_praise)(int16_t) = nullptr;

template <int G>
void watched_play() {
    if (starts) {
        ++starts->count[G];
        if (!starts->text_menu_seen) ++starts->from_pictures[G];
        if (joystick) ++starts->with_stick[G];
        starts->text_menu_seen = false;
        if (current_game != G + 1 && starts->fault.empty())
            starts->fault = "game " + std::to_string(G + 1) + " started with current_game " +
                            std::to_string(current_game);
        const int row[4] = {operation, joystick, eq_format, top_number};
        std::string f = values_fault(G, row);
        if (!f.empty() && starts->fault.empty()) starts->fault = "at a start: " + f;
    }
    real_play[G]();
}
void watched_praise(int16_t game) {
    if (starts && game >= 1 && game <= 4) ++starts->praised[game - 1];
    real_praise(game);
}

struct SoakRun {
    pc::Adapter adapter;
    bool game_port;
};

std::string run_name(const testing::TestParamInfo<SoakRun>& info) {
    std::string name = testing_support::adapter_name({info.param.adapter, info.index});
    return info.param.game_port ? name + "_stick" : name;
}

class SoakAllGames : public testing::TestWithParam<SoakRun> {
   protected:
    void SetUp() override {
        std::string templ = (fs::temp_directory_path() / "miraboo-soak4-XXXXXX").string();
        ASSERT_NE(mkdtemp(templ.data()), nullptr);
        dir_ = templ;
        old_dir_ = fs::current_path();
        fs::current_path(dir_);
        for (int g = 0; g < 4; ++g) real_play[g] = game_table[g].play;
        real_praise = praise_entry;
        game_table[0].play = watched_play<0>;
        game_table[1].play = watched_play<1>;
        game_table[2].play = watched_play<2>;
        game_table[3].play = watched_play<3>;
        praise_entry = watched_praise;
        starts = &starts_;
        current_game = 0;
        abort_flag = 0;
    }
    void TearDown() override {
        starts = nullptr;
        for (int g = 0; g < 4; ++g) game_table[g].play = real_play[g];
        praise_entry = real_praise;
        fs::current_path(old_dir_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_, old_dir_;
    GameStarts starts_;
};

struct Key {
    uint8_t scan;
    unsigned mods = pc::mod_none;
    bool grey = false;
};

Key digit_key(int d) {
    return {static_cast<uint8_t>(d == 0 ? 0x0B : 0x01 + d)};
}

TEST_P(SoakAllGames, TwoHoursInEveryGame) {
    const uint64_t seed = env_or("MIRABOO_SOAK_SEED", std::random_device{}());
    const uint64_t minutes = env_or("MIRABOO_SOAK_MINUTES", 120);
    const uint64_t end_ms = minutes * 60 * 1000;
    const bool stick = GetParam().game_port;
    std::printf("all-games soak seed %llu (MIRABOO_SOAK_SEED=%llu replays it), %llu minutes\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(minutes));
    RecordProperty("seed", std::to_string(seed));
    std::mt19937_64 rng(seed);
    auto chance = [&](int per_thousand) { return static_cast<int>(rng() % 1000) < per_thousand; };

    pc::MachineConfig config = testing_support::adapter_config(GetParam().adapter);
    config.calendar_start_s = static_cast<int64_t>(seed % 100000);
    config.game_port = stick;
    testing_support::TestPc pc(config);
    for (const auto& held : area_buffers_live()) area_free(held.buffer);
    pc.host.set_end_ms(end_ms);

    std::string fault;
    auto note = [&](const std::string& f) {
        if (fault.empty()) fault = f;
    };
    uint64_t keys = 0, buffer_full_since = 0, game_since = 0;
    size_t most_buffers_out = 0;
    int16_t last_seen = -1;
    uint64_t last_look = 0, minutes_in[4] = {};  // milliseconds until printed
    uint64_t longest_stay = 0;                   // in one game, milliseconds
    int target = 0;                              // the game the text menu is steered to next, 0..3
    std::deque<Key> queued;
    uint64_t choose_at = 0;  // when to act in the picture menu
    Key choose_key{0x32, pc::mod_alt};
    int mash = 0;  // keys still to come in the current burst

    // The text menu's windows for game g (1..4), answered as a parent would.
    auto steer_text_menu = [&](int g) {
        for (int i = 1; i < g; ++i) queued.push_back({scan::space});
        queued.push_back({scan::enter});
        auto choose = [&](int lines) {
            for (int i = static_cast<int>(rng() % lines); i > 0; --i)
                queued.push_back({scan::space});
            queued.push_back({scan::enter});
        };
        auto highest = [&] {
            for (int i = static_cast<int>(rng() % 3); i > 0; --i)
                queued.push_back(digit_key(static_cast<int>(rng() % 10)));
            queued.push_back({scan::enter});
        };
        auto joystick_window = [&] {
            queued.push_back({scan::space});  // the check mark starts on the first line
            if (!stick || chance(300)) queued.pop_back();
            queued.push_back({scan::enter});
        };
        if (g <= 2) {
            choose(3);
            choose(4);
            highest();
        } else if (g == 3) {
            choose(6);
            joystick_window();
            highest();
        } else {
            choose(4);
            joystick_window();
        }
    };

    // A key now and then that any part of the program serves.
    auto hot_key = [&]() -> Key {
        switch (rng() % 6) {
            case 0:
                return {scan::esc};
            case 1:
                return {scan::f1};
            case 2:
                return {0x1F, pc::mod_alt};  // Alt-S
            case 3:
                return {0x32, pc::mod_alt};  // Alt-M
            case 4:
                return {0x24, pc::mod_alt};  // Alt-J
            default:
                return {0x31};  // n: no answer (never Y, which would leave at the exit prompt)
        }
    };
    auto arrow = [&]() -> Key {
        const uint8_t arrows[] = {scan::up, scan::down, scan::left, scan::right};
        return {arrows[rng() % 4], pc::mod_none, rng() % 2 == 1};
    };

    std::function<void(pc::Machine&)> next_key = [&](pc::Machine& m) {
        // Watch the program as it goes.
        if (current_game != last_seen) {
            game_since = m.now_ms();
            // The text menu just opened: steer it to the next game of the four.
            if (current_game == 0 && last_seen > 0) {
                queued.clear();
                // The game started least so far, the next in turn on a tie.
                int pick = target;
                for (int i = 1; i < 4; ++i) {
                    const int g = (target + i) % 4;
                    if (starts_.count[g] < starts_.count[pick]) pick = g;
                }
                steer_text_menu(pick + 1);
                target = (pick + 1) % 4;
            }
            // The picture menu just opened: plan what to do in it.
            if (current_game == 8) {
                if (rng() % 2) {
                    choose_at = m.now_ms() + 300 + rng() % 2000;
                    choose_key = {0x32, pc::mod_alt};
                } else {
                    choose_at = m.now_ms() + 500 + rng() % 30000;
                    choose_key = {rng() % 3 ? scan::space : scan::enter};
                }
            }
        }
        if (last_seen >= 1 && last_seen <= 4) minutes_in[last_seen - 1] += m.now_ms() - last_look;
        if (current_game >= 1 && current_game <= 4) {
            longest_stay = std::max(longest_stay, m.now_ms() - game_since);
            // After ten minutes a game gets ESC often: fifteen more and it has
            // stopped listening.
            if (m.now_ms() - game_since > 25 * 60 * 1000)
                note("game " + std::to_string(current_game) + " still running at " +
                     std::to_string(m.now_ms()) + " ms under ESC");
        }
        last_look = m.now_ms();
        if (current_game == 0) starts_.text_menu_seen = true;
        last_seen = current_game;
        if (fault.empty() && fs::exists(dir_ / settings_file_name)) {
            std::string f = settings_fault(read_settings(dir_ / settings_file_name));
            if (!f.empty()) note("settings file at " + std::to_string(m.now_ms()) + " ms: " + f);
        }
        // A program that has stopped reading keys for two minutes has hung.
        if (m.keyboard.count() >= pc::Keyboard::buffer_capacity) {
            if (!buffer_full_since) buffer_full_since = m.now_ms();
            if (m.now_ms() - buffer_full_since > 120000)
                note("no key read for two minutes at " + std::to_string(m.now_ms()) +
                     " ms in game " + std::to_string(current_game));
        } else {
            buffer_full_since = 0;
        }
        const auto live = area_buffers_live();
        most_buffers_out = std::max(most_buffers_out, live.size());
        for (const auto& held : live)
            if (m.ticks() - held.taken_tick > ticks_of_minutes(20))
                note("an area buffer held for twenty minutes, at " + std::to_string(m.now_ms()) +
                     " ms in game " + std::to_string(current_game));

        // The stick wanders, rests, and its buttons go down and up.
        if (stick && chance(150)) {
            const uint8_t places[] = {0, 30, 128, 128, 128, 225, 255};
            m.game_port.x = chance(300) ? static_cast<uint8_t>(rng() % 256) : places[rng() % 7];
            m.game_port.y = chance(300) ? static_cast<uint8_t>(rng() % 256) : places[rng() % 7];
            m.game_port.button1 = chance(200);
            m.game_port.button2 = !m.game_port.button1 && chance(150);
        }

        // Ten minutes of a wild child and ten of a steady one, in turn, so that
        // games also run to their end; a game left alone for long is stopped.
        const bool steady = (m.now_ms() / 600000) % 2 == 1;
        const bool long_in_game =
            current_game >= 1 && current_game <= 4 && m.now_ms() - game_since > 10 * 60 * 1000;
        Key key{scan::space};
        bool press = true;
        uint64_t gap = 20 + rng() % (rng() % 8 == 0 ? 4000 : 600);
        if (!queued.empty()) {
            key = queued.front();
            queued.pop_front();
            gap = 40 + rng() % 200;
        } else if (long_in_game && chance(100)) {
            key = {scan::esc};
        } else if (chance(steady ? 15 : 60)) {
            key = hot_key();
        } else if (chance(steady ? 5 : 30)) {
            // Any other key of the main block, now and then with Shift or Ctrl
            // (never Y, which would leave at the exit prompt).
            do key = {static_cast<uint8_t>(0x02 + rng() % 0x34)};
            while (key.scan == 0x15 || key.scan == 0x1D || key.scan == 0x2A);
            if (chance(150)) key.mods = rng() % 2 ? pc::mod_shift : pc::mod_ctrl;
        } else if (current_game == 1 || current_game == 2) {
            // EQUATION and CONSTRUCT: digits, often the wanted one, and Enter.
            const int r = static_cast<int>(rng() % 100);
            if (r < 45) {
                const int d =
                    missing_number > 9 && rng() % 2 ? missing_number / 10 : missing_number % 10;
                key = digit_key(((d % 10) + 10) % 10);
            } else if (r < 75) {
                key = digit_key(static_cast<int>(rng() % 10));
            } else if (r < 88) {
                key = {scan::enter};
            } else if (r < 95) {
                key = {scan::space};
            } else {
                key = arrow();
            }
        } else if (current_game == 3) {
            // The depot crane: arrows (Down and Up most), Space to release, Enter to push.
            const int r = static_cast<int>(rng() % 100);
            if (r < 25) {
                key = {rng() % 2 ? scan::down : scan::up, pc::mod_none, rng() % 2 == 1};
            } else if (r < 60) {
                key = arrow();
            } else if (r < 78) {
                key = {scan::space};
            } else if (r < 92) {
                key = {scan::enter};
            } else if (r < 96) {
                key = digit_key(static_cast<int>(rng() % 10));
            } else {
                key = {0x35};  // ? with Shift: the depot's job card
                key.mods = pc::mod_shift;
            }
        } else if (current_game == 4) {
            // PATTERNS: move the box and pick.
            const int r = static_cast<int>(rng() % 100);
            if (r < 45)
                key = arrow();
            else if (r < 75)
                key = {scan::space};
            else if (r < 97)
                key = {scan::enter};
            else
                key = digit_key(static_cast<int>(rng() % 10));
        } else if (current_game == 7 || current_game == 8) {
            // The picture menu: off to the text menu soon, or a choice by the
            // arrow where it stands at the planned moment, the arrow perhaps
            // turned on its way.
            if (m.now_ms() >= choose_at) {
                key = choose_key;
                choose_at = UINT64_MAX;
            } else if (chance(100)) {
                key = {rng() % 2 ? scan::left : scan::right, pc::mod_none, rng() % 2 == 1};
            } else {
                press = false;
            }
            gap = 20 + rng() % 1000;
            if (choose_at != UINT64_MAX) gap = std::min<uint64_t>(gap, choose_at - m.now_ms());
        } else {
            // The title or a text-menu window left to itself.
            const int r = static_cast<int>(rng() % 100);
            if (r < 40)
                key = {scan::space};
            else if (r < 70)
                key = {scan::enter};
            else if (r < 90)
                key = digit_key(static_cast<int>(rng() % 10));
            else
                key = {0x3C};  // F2: start the menu over
        }
        // Now and then the keys come in a burst, faster than any game reads them.
        if (mash > 0) {
            --mash;
            gap = 1 + rng() % 15;
        } else if (!steady && queued.empty() && chance(4)) {
            mash = static_cast<int>(5 + rng() % 30);
        }
        if (press) {
            m.keyboard.press(key.scan, key.mods, key.grey);
            ++keys;
        }
        pc.host.at(m.now_ms() + gap, next_key);
    };
    pc.host.at(3000, next_key);

    int status = -1;
    try {
        miraboo_main();
    } catch (const pc::ProgramExit& e) {
        status = e.status;
    }
    std::printf(
        "all-games soak: %llu keys; starts EQUATION %llu, CONSTRUCT %llu, DEPOT %llu, "
        "PATTERNS %llu; played to the end %llu, %llu, -, %llu; minutes in each %llu, %llu, %llu, "
        "%llu; at most %llu area buffers out\n",
        static_cast<unsigned long long>(keys), static_cast<unsigned long long>(starts_.count[0]),
        static_cast<unsigned long long>(starts_.count[1]),
        static_cast<unsigned long long>(starts_.count[2]),
        static_cast<unsigned long long>(starts_.count[3]),
        static_cast<unsigned long long>(starts_.praised[0]),
        static_cast<unsigned long long>(starts_.praised[1]),
        static_cast<unsigned long long>(starts_.praised[3]),
        static_cast<unsigned long long>(minutes_in[0] / 60000),
        static_cast<unsigned long long>(minutes_in[1] / 60000),
        static_cast<unsigned long long>(minutes_in[2] / 60000),
        static_cast<unsigned long long>(minutes_in[3] / 60000),
        static_cast<unsigned long long>(most_buffers_out));
    std::printf("  longest stay in one game %llu s\n",
                static_cast<unsigned long long>(longest_stay / 1000));
    std::printf(
        "  of those chosen in the picture menu %llu, %llu, %llu, %llu; with the stick on "
        "%llu, %llu, %llu, %llu\n",
        static_cast<unsigned long long>(starts_.from_pictures[0]),
        static_cast<unsigned long long>(starts_.from_pictures[1]),
        static_cast<unsigned long long>(starts_.from_pictures[2]),
        static_cast<unsigned long long>(starts_.from_pictures[3]),
        static_cast<unsigned long long>(starts_.with_stick[0]),
        static_cast<unsigned long long>(starts_.with_stick[1]),
        static_cast<unsigned long long>(starts_.with_stick[2]),
        static_cast<unsigned long long>(starts_.with_stick[3]));
    EXPECT_EQ(status, 124) << "the run ended before its time; seed " << seed;
    EXPECT_EQ(pc.host.now_ms(), end_ms);
    EXPECT_EQ(fault, "") << "seed " << seed;
    EXPECT_EQ(starts_.fault, "") << "seed " << seed;
    for (int g = 0; g < 4; ++g)
        EXPECT_GE(starts_.count[g], std::max<uint64_t>(3, minutes / 40))
            << "game " << g + 1 << " started too seldom; seed " << seed;
    EXPECT_EQ(settings_fault(read_settings(dir_ / settings_file_name)), "") << "seed " << seed;
    // The run ends inside some wait: only what that routine took lately may be out.
    const auto live = area_buffers_live();
    for (const auto& held : live)
        EXPECT_GT(held.taken_tick + ticks_of_minutes(20), pc::ticks_at_ms(end_ms))
            << "a buffer taken at tick " << held.taken_tick << "; seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(Runs, SoakAllGames,
                         testing::Values(SoakRun{pc::Adapter::ega, false},
                                         SoakRun{pc::Adapter::cga, false},
                                         SoakRun{pc::Adapter::tandy, false},
                                         SoakRun{pc::Adapter::ega, true}),
                         run_name);

}  // namespace
