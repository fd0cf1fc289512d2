// The whole program, headless, for two hours of virtual time under random keys
// on each display adapter: it must neither crash nor hang, give back every
// area buffer it takes, and keep the settings file to sixteen valid values.
//
// The seed is printed; MIRABOO_SOAK_SEED=n replays a run, MIRABOO_SOAK_MINUTES=m
// changes its length.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "equation/equation.h"
#include "pc/keyboard.h"
#include "shell/main_loop.h"
#include "support/soak_support.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"

// Area buffers are followed through the canvas's own record of the buffers
// it handed out and that are not yet freed.
namespace {

namespace fs = std::filesystem;
namespace scan = pc::scan;
using namespace testing_support;

// Sixteen values at least, each game's in range (or a first store's four 1s).
std::string settings_fault(const std::vector<int>& v) {
    if (v.size() < 16) return "only " + std::to_string(v.size()) + " values";
    return settings_rows_fault(v);
}

class Soak : public testing::TestWithParam<pc::Adapter> {
   protected:
    void SetUp() override {
        std::string templ = (fs::temp_directory_path() / "miraboo-soak-XXXXXX").string();
        ASSERT_NE(mkdtemp(templ.data()), nullptr);
        dir_ = templ;
        old_dir_ = fs::current_path();
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(old_dir_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_, old_dir_;
};

TEST_P(Soak, TwoHoursOfRandomKeys) {
    const uint64_t seed = env_or("MIRABOO_SOAK_SEED", std::random_device{}());
    const uint64_t minutes = env_or("MIRABOO_SOAK_MINUTES", 120);
    const uint64_t end_ms = minutes * 60 * 1000;
    std::printf("soak seed %llu (MIRABOO_SOAK_SEED=%llu replays it), %llu minutes\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(minutes));
    RecordProperty("seed", std::to_string(seed));
    std::mt19937_64 rng(seed);

    pc::MachineConfig config = testing_support::adapter_config(GetParam());
    config.calendar_start_s = static_cast<int64_t>(seed % 100000);
    testing_support::TestPc pc(config);
    for (const auto& held : area_buffers_live()) area_free(held.buffer);
    size_t most_buffers_out = 0;
    pc.host.set_end_ms(end_ms);

    // Keys: mostly digits (often the one the question wants), Space and Enter;
    // now and then ESC, F1, Alt-S, Alt-M, an arrow or another letter.
    struct Stats {
        uint64_t keys = 0, equation_games = 0, problems = 0, full_games = 0;
    } stats;
    std::string fault;
    int16_t last_game = 0;
    int16_t seen_draw = -1;
    int problems_this_game = 0;
    uint64_t buffer_full_since = 0;

    std::function<void(pc::Machine&)> next_key = [&](pc::Machine& m) {
        // Watch the program as it goes.
        // A game's first problem may already stand when the game is first
        // seen: its draw differs from the one seen last outside the game.
        if (current_game == 1 && last_game != 1) {
            ++stats.equation_games;
            problems_this_game = 0;
        }
        if (current_game != 1) seen_draw = last_draw;
        if (current_game == 1 && last_draw != seen_draw) {
            seen_draw = last_draw;
            ++stats.problems;
            if (++problems_this_game == 18) ++stats.full_games;
        }
        last_game = current_game;
        if (fault.empty()) {
            std::string f = settings_fault(read_settings(dir_ / "miraboo.dat"));
            if (!f.empty() && fs::exists(dir_ / "miraboo.dat")) fault = "settings file: " + f;
        }
        // A program that has stopped reading keys for two minutes has hung.
        if (m.keyboard.count() >= pc::Keyboard::buffer_capacity) {
            if (!buffer_full_since) buffer_full_since = m.now_ms();
            if (m.now_ms() - buffer_full_since > 120000 && fault.empty())
                fault = "no key read for two minutes at " + std::to_string(m.now_ms()) + " ms";
        } else {
            buffer_full_since = 0;
        }
        const auto live = area_buffers_live();
        most_buffers_out = std::max(most_buffers_out, live.size());
        for (const auto& held : live)
            if (m.ticks() - held.taken_tick > ticks_of_minutes(20) && fault.empty())
                fault = "an area buffer held for twenty minutes";

        // Ten minutes of a wild child (every key) and ten of a steady one
        // (hardly ever ESC or Alt-M), in turn, so that games also run to their end.
        const bool steady = (m.now_ms() / 600000) % 2 == 1;
        int r = static_cast<int>(rng() % 1000);
        if (steady && r >= 900 && r < 925 && rng() % 20) r = static_cast<int>(rng() % 900);
        if (steady && r >= 960 && r < 975) r = static_cast<int>(rng() % 900);
        uint8_t key;
        unsigned mods = pc::mod_none;
        bool grey = false;
        // This soak is about EQUATION: a child who lands in one of the other
        // games (they have a soak of their own) soon leaves it with ESC.
        if (current_game >= 2 && current_game <= 4 && rng() % 4 == 0) r = 910;
        if (r < 250 && current_game == 1) {
            int d = missing_number > 9 && rng() % 2 ? missing_number / 10 : missing_number % 10;
            key = static_cast<uint8_t>(d == 0 ? 0x0B : 0x01 + d);
        } else if (r < 550) {
            int d = static_cast<int>(rng() % 10);
            key = static_cast<uint8_t>(d == 0 ? 0x0B : 0x01 + d);
        } else if (r < 700) {
            key = scan::space;
        } else if (r < 820) {
            key = scan::enter;
        } else if (r < 900) {
            const uint8_t arrows[] = {scan::up, scan::down, scan::left, scan::right};
            key = arrows[rng() % 4];
            grey = rng() % 2;
        } else if (r < 925) {
            key = scan::esc;
        } else if (r < 945) {
            key = scan::f1;
        } else if (r < 960) {
            key = 0x1F;  // S, with Alt
            mods = pc::mod_alt;
        } else if (r < 975) {
            key = 0x32;  // M, with Alt
            mods = pc::mod_alt;
        } else {
            // A letter that is no answer (never Y, which would leave at the exit prompt).
            const uint8_t letters[] = {0x31 /* n */, 0x1E /* a */, 0x0E /* backspace */, 0x0F};
            key = letters[rng() % 4];
        }
        m.keyboard.press(key, mods, grey);
        ++stats.keys;
        uint64_t gap = 20 + rng() % (rng() % 8 == 0 ? 4000 : 600);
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
        "soak: %llu keys, %llu EQUATION games (%llu with all 18 problems), %llu problems, "
        "at most %llu area buffers out at once\n",
        static_cast<unsigned long long>(stats.keys),
        static_cast<unsigned long long>(stats.equation_games),
        static_cast<unsigned long long>(stats.full_games),
        static_cast<unsigned long long>(stats.problems),
        static_cast<unsigned long long>(most_buffers_out));
    EXPECT_EQ(status, 124) << "the run ended before its time; seed " << seed;
    EXPECT_EQ(pc.host.now_ms(), end_ms);
    EXPECT_EQ(fault, "") << "seed " << seed;
    // The run ends inside some wait: only what that routine holds may be out
    // (at most the depot's four for its whole game and two of a routine in it).
    const auto live = area_buffers_live();
    EXPECT_LE(live.size(), 6u) << "seed " << seed;
    for (const auto& held : live)
        EXPECT_GT(held.taken_tick + ticks_of_minutes(20), pc::ticks_at_ms(end_ms))
            << "a buffer taken at tick " << held.taken_tick;
    EXPECT_GT(stats.equation_games, minutes / 10) << "seed " << seed;
    EXPECT_GT(stats.full_games, 0u) << "seed " << seed;
    std::vector<int> settings = read_settings(dir_ / "miraboo.dat");
    EXPECT_EQ(settings_fault(settings), "") << "seed " << seed;
    // What the routine cut off at the end still held goes back to the heap.
    for (const auto& held : live) area_free(held.buffer);
}

INSTANTIATE_TEST_SUITE_P(Adapters, Soak, testing_support::three_adapters(),
                         testing_support::adapter_name);

}  // namespace
