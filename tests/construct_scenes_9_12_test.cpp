// CONSTRUCT scenes 9 to 12 (skier, snowman, walrus, toothbrush) on three
// adapters: how many problems each asks, where each stage draws, the exact
// sounds and waits of the finales, the snowfall that is the same every time,
// the colour swaps, and ESC in the middle of a build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "construct/scenes.h"
#include "equation/banner.h"
#include "equation/equation.h"
#include "equation_answers.h"
#include "hosts/png/png_writer.h"
#include "platform/timing.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "support/construct_state.h"
#include "support/sound_state.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/lettering.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::adapter_config;
using testing_support::EquationPlayer;
using testing_support::TestPc;

namespace {

// A rectangle of logical points, corners included.
struct Rect {
    int x1, y1, x2, y2;
    bool holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

struct SceneCase {
    const char* name;
    int16_t palette;
    int16_t* line_colour;
    int16_t x0, y0;
    void (*entry)(int16_t x0, int16_t y0, int16_t colour);
    // Where each stage may draw, absolute (one entry a stage, so also the problem count).
    std::vector<Rect> stages;
};

const std::vector<SceneCase>& scene_cases() {
    // The skier stays inside the rectangle its finale moves, (x0 - 40, y0 - 113)
    // to (x0, y0 - 76); the slope's bands come down to the band at y 118.
    static const std::vector<SceneCase> all = {
        {"skier",
         1,
         &LIGHTCYAN,
         60,
         118,
         scene_skier,
         {{19, 33, 53, 42},
          {20, 5, 60, 42},
          {20, 5, 60, 42},
          {0, 31, 319, 117},
          {0, 97, 319, 117},
          {0, 75, 270, 97},
          {0, 54, 178, 76},
          {0, 31, 96, 55}}},
        {"snowman",
         1,
         &LIGHTCYAN,
         160,
         118,
         scene_snowman,
         {{0, 112, 319, 117},
          {128, 73, 192, 118},
          {133, 44, 185, 81},
          {139, 19, 179, 50},
          {139, 1, 183, 32},
          {141, 43, 195, 87},
          {123, 35, 197, 68},
          {161, 54, 172, 82},
          {150, 30, 172, 49}}},
        {"walrus",
         1,
         &LIGHTCYAN,
         100,
         81,
         scene_walrus,
         {{0, 70, 276, 117},
          {0, 70, 276, 117},
          {201, 71, 318, 117},
          {89, 1, 137, 44},
          {23, 34, 156, 117},
          {23, 31, 156, 117},
          {95, 24, 132, 65}}},
        {"toothbrush",
         1,
         &LIGHTCYAN,
         120,
         130,
         scene_toothbrush,
         {{6, 77, 209, 98},
          {6, 64, 209, 98},
          {157, 67, 201, 89},
          {180, 32, 202, 66},
          {193, 32, 252, 65},
          {153, 42, 186, 73},
          {0, 0, -1, -1}}},  // the seventh answer starts the finale
    };
    return all;
}

const SceneCase& scene_case(const std::string& name) {
    for (const SceneCase& s : scene_cases())
        if (name == s.name) return s;
    throw std::out_of_range(name);
}

// The sound as (hertz, milliseconds) segments, 0 hertz for silence; segments
// of no length left out and neighbours of the same pitch joined.
using Sound = std::vector<std::pair<uint32_t, uint64_t>>;

Sound segments(const std::vector<hosts::SoundChange>& changes, uint64_t from, uint64_t until) {
    Sound out;
    uint64_t at = from;
    uint32_t hz = 0;
    auto close = [&](uint64_t to) {
        if (to > at) {
            if (!out.empty() && out.back().first == hz)
                out.back().second += to - at;
            else
                out.push_back({hz, to - at});
        }
        at = to;
    };
    for (const auto& c : changes) {
        if (c.at_ms < from) {
            hz = c.hz;
            continue;
        }
        if (c.at_ms > until) break;
        close(c.at_ms);
        hz = c.hz;
    }
    close(until);
    return out;
}

using Screen = std::vector<uint8_t>;

// One run of a scene: the screen after each stage (index 0: before the
// first), the problems asked, the sound, and when the finale began.
struct SceneRun {
    std::vector<Screen> screens;
    int problems = 0;
    uint64_t last_answer_ms = 0;  // when the last digit of the last answer was typed
    uint64_t built_ms = 0;        // a moment inside the finale's opening wait
    uint64_t end_ms = 0;
    std::vector<size_t> buffers_at_problem;  // area buffers out as each problem waits
};

class Scenes : public testing::TestWithParam<pc::Adapter> {
   protected:
    Scenes() : pc(adapter_config(GetParam())), player(pc.host) {
        testing_support::start_construct(pc.host, 123);
        pc.host.set_end_ms(3600 * 1000);
    }

    Screen screen() const {
        const auto& s = pc.machine.screen;
        Screen v(s.width() * s.height());
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) v[y * s.width() + x] = s.get(x, y);
        return v;
    }
    int width() const { return pc.machine.screen.width(); }

    // Logical points that differ between two screens above the equation line.
    std::vector<std::pair<int, int>> changed(const Screen& a, const Screen& b) const {
        std::vector<std::pair<int, int>> out;
        for (int y = 0; y < 130; ++y)
            for (int x = 0; x < width(); ++x)
                if (a[y * width() + x] != b[y * width() + x]) {
                    std::pair<int, int> p{x / scale_x, y};
                    if (out.empty() || out.back() != p) out.push_back(p);
                }
        return out;
    }

    // Shows the scene as construction_game does (its banner first) and runs it,
    // answering every problem right; esc_at: the problem (from 0) to stop at.
    SceneRun run(const SceneCase& s, int16_t colour, int esc_at = -1) {
        SceneRun r;
        game_banner(s.palette, *s.line_colour);
        player.on_question = [&](int q) {
            r.screens.push_back(screen());
            r.buffers_at_problem.push_back(area_buffers_live().size());
            r.problems = q + 1;
        };
        const int last = static_cast<int>(s.stages.size()) - 1;
        player.start([&](int question, int digit) -> uint8_t {
            if (question == esc_at) return pc::scan::esc;
            int digits = missing_number > 9 ? 2 : 1;
            if (question == last && digit == digits - 1) {
                r.last_answer_ms = pc.host.now_ms();
                // The two success tones and the 500 ms wait, then the last
                // stage; every finale opens with a wait of 400 ms or more.
                r.built_ms = r.last_answer_ms + 800;
                pc.host.at(r.built_ms, [&](pc::Machine&) { r.screens.push_back(screen()); });
                if (const char* dir = std::getenv("MIRABOO_SHOTS")) {
                    for (int i = 1; i <= 20; ++i)
                        pc.host.at(r.built_ms + 250 * i,
                                   [this, dir, i, name = s.name](pc::Machine& m) {
                                       std::string error;
                                       hosts::write_screen_png(
                                           m.screen,
                                           std::string(dir) + "/" + name + "_" +
                                               testing_support::adapter_name({GetParam(), 0}) +
                                               "_finale" + std::to_string(100 + i) + ".png",
                                           &error);
                                   });
                }
            }
            return 0;
        });
        try {
            s.entry(s.x0, s.y0, colour);
        } catch (const pc::ProgramExit& e) {
            ADD_FAILURE() << s.name << " did not end (status " << e.status << ")";
        }
        player.stop();
        r.end_ms = pc.host.now_ms();
        shots(s.name, r);
        return r;
    }

    // With MIRABOO_SHOTS set to a folder, every stage and the end are kept as PNGs.
    void shots(const std::string& name, const SceneRun& r) {
        const char* dir = std::getenv("MIRABOO_SHOTS");
        if (!dir) return;
        std::string prefix = std::string(dir) + "/" + name + "_" +
                             testing_support::adapter_name({GetParam(), 0}) + "_";
        auto save = [&](const std::string& path) {
            std::string error;
            hosts::write_screen_png(pc.machine.screen, path, &error);
        };
        save(prefix + "end.png");
        // The stages: put each kept screen back for its picture.
        Screen now = screen();
        auto& s = pc.machine.screen;
        for (size_t k = 0; k < r.screens.size(); ++k) {
            for (int y = 0; y < s.height(); ++y)
                for (int x = 0; x < s.width(); ++x) s.set(x, y, r.screens[k][y * s.width() + x]);
            save(prefix + "stage" + std::to_string(k) + ".png");
        }
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) s.set(x, y, now[y * s.width() + x]);
    }

    // The colours the scene can be given.
    std::vector<int16_t> scene_colours() const {
        if (graph_driver == 1) return {2};
        return {GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY, LIGHTBLUE, LIGHTRED, LIGHTMAGENTA};
    }

    // The sound from the end of the last answer's second success tone to the
    // scene's end: the answer's closing wait, then the finale.
    Sound finale_sound(const SceneRun& r) const {
        const auto& changes = pc.host.sound_changes();
        uint64_t quiet_from = 0;
        for (const auto& c : changes)
            if (c.at_ms <= r.built_ms && c.hz == 0) quiet_from = c.at_ms;
        EXPECT_GT(quiet_from, r.last_answer_ms);
        return segments(changes, quiet_from, r.end_ms);
    }

    int pixel(int x, int y) const { return pc.machine.screen.get(x * scale_x, y); }

    TestPc pc;
    EquationPlayer player;
};

INSTANTIATE_TEST_SUITE_P(Adapters, Scenes, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Scenes, EachStageDrawsAfterItsProblemInsideItsPlace) {
    for (const SceneCase& s : scene_cases())
        for (int16_t colour : scene_colours()) {
            SCOPED_TRACE(testing::Message() << s.name << " in colour " << colour);
            abort_flag = 0;
            SceneRun r = run(s, colour);
            EXPECT_EQ(abort_flag, 0);
            const size_t n = s.stages.size();
            ASSERT_EQ(r.problems, static_cast<int>(n));
            ASSERT_EQ(r.screens.size(), n + 1);
            for (size_t k = 1; k <= n; ++k) {
                const auto diff = changed(r.screens[k - 1], r.screens[k]);
                const Rect& box = s.stages[k - 1];
                int outside = 0;
                for (auto [x, y] : diff)
                    if (!box.holds(x, y)) {
                        if (outside++ == 0)
                            ADD_FAILURE() << "stage " << k << " drew at (" << x << ", " << y << ")";
                    }
                EXPECT_EQ(outside, 0) << "stage " << k;
                // Every stage adds something worth a problem.
                if (box.x2 >= box.x1) {
                    EXPECT_GE(diff.size(), 20u) << "stage " << k;
                }
            }
            EXPECT_TRUE(area_buffers_live().empty());
        }
}

// The finale's sounds and waits, written out as the calls the scene makes.
struct Finale {
    std::vector<std::function<void()>> calls;
    void wait(uint32_t ms) {
        calls.push_back([ms] { platform::delay_ms(ms); });
    }
    void tone_for(uint16_t hz, uint16_t ticks) {
        calls.push_back([hz, ticks] { tone(hz, ticks); });
    }
    void play(const char* text) {
        calls.push_back([text] { play_macro(text); });
    }
};

Finale skier_finale() {
    Finale f;
    f.wait(400);
    for (int step = 0; step < 21; ++step) {
        f.tone_for(static_cast<uint16_t>(800 + 50 * step), 3);
        if (step == 18) f.play("mbl64n40");
    }
    for (uint16_t hz : {1850, 1900, 1950, 2000}) f.tone_for(hz, 3);
    return f;
}

Finale walrus_finale() {
    Finale f;
    f.wait(800);
    for (int off = 3; off <= 48; off += 3) f.tone_for(static_cast<uint16_t>(1000 + 2 * off), 2);
    f.wait(800);
    for (int step = 0; step < 17; ++step) {
        f.tone_for(static_cast<uint16_t>(3190 - 110 * step), 2);
        if (step == 9) f.wait(800);  // after the step for 23
    }
    return f;
}

Finale toothbrush_finale() {
    Finale f;
    f.wait(500);
    for (int step = 1; step <= 6; ++step) f.tone_for(static_cast<uint16_t>(1100 + 275 * step), 1);
    for (int step = 1; step <= 8; ++step) f.tone_for(static_cast<uint16_t>(2750 - 165 * step), 2);
    for (int step = 1; step <= 7; ++step) f.tone_for(static_cast<uint16_t>(1430 + 330 * step), 2);
    return f;
}

TEST_P(Scenes, FinalesSoundExactlyAsWritten) {
    struct Case {
        const char* name;
        Finale finale;
        size_t tones;
    };
    const Case cases[] = {
        {"skier", skier_finale(), 26},  // 25 tones and the landing
        {"walrus", walrus_finale(), 33},
        {"toothbrush", toothbrush_finale(), 21},
    };
    for (const auto& [name, finale, tone_count] : cases) {
        SCOPED_TRACE(name);
        testing_support::reset_sound_state();
        pc.host.clear_sound_changes();
        SceneRun r = run(scene_case(name), scene_colours().front());
        ASSERT_EQ(abort_flag, 0);
        Sound heard = finale_sound(r);

        // The same calls made here, after it.
        testing_support::reset_sound_state();
        pc.host.clear_sound_changes();
        const uint64_t from = pc.host.now_ms();
        platform::delay_ms(500);  // the answer's closing wait
        for (const auto& call : finale.calls) call();
        Sound expected = segments(pc.host.sound_changes(), from, pc.host.now_ms());
        EXPECT_EQ(heard, expected);
        size_t tones = std::count_if(expected.begin(), expected.end(),
                                     [](const auto& s) { return s.first != 0; });
        EXPECT_EQ(tones, tone_count);
        const auto landings = std::count_if(heard.begin(), heard.end(), [](const auto& s) {
            return s.first == note_frequency[39];
        });
        EXPECT_EQ(landings, std::string(name) == "skier" ? 1 : 0);
        EXPECT_TRUE(area_buffers_live().empty());
    }
}

TEST_P(Scenes, SkierLeavesTheSlopeClean) {
    const SceneCase& s = scene_case("skier");
    SceneRun r = run(s, scene_colours().back());
    // The finished picture: the skier above the snow.
    ASSERT_EQ(r.screens.size(), 9u);
    auto built = [&](int x, int y) { return r.screens.back()[y * width() + x * scale_x]; };
    EXPECT_EQ(built(s.x0 - 18, s.y0 - 100), scene_colours().back());
    EXPECT_EQ(built(s.x0, s.y0 - 68), WHITE);
    // After the run only snow and sky are left above the band.
    int stray = 0;
    for (int y = 0; y < 118; ++y)
        for (int x = 0; x < 320; ++x) {
            int c = pixel(x, y);
            if (c != BLACK && c != WHITE) ++stray;
        }
    EXPECT_EQ(stray, 0);
    // The slope has moved on under the glide: its top edge is still there.
    EXPECT_EQ(pixel(100, 60), WHITE);
    EXPECT_EQ(pixel(100, 20), BLACK);
    // The skier's buffer was taken at stage 3 and kept to the end.
    std::vector<size_t> expected = {0, 0, 0, 1, 1, 1, 1, 1};
    EXPECT_EQ(r.buffers_at_problem, expected);
    EXPECT_TRUE(area_buffers_live().empty());
}

// What the snowfall shows and sounds, for comparing two runs.
struct Snowfall {
    Sound sound;
    std::vector<std::pair<int, int>> changed;
    Screen end;
    int16_t next_random;
};

TEST_P(Scenes, SnowfallIsTheSameInEveryGame) {
    const SceneCase& s = scene_case("snowman");
    std::vector<Snowfall> falls;
    for (int game = 0; game < 2; ++game) {
        // Different games: another generator state, another hat colour, later on the clock.
        random_seed(static_cast<uint16_t>(1000 + 77 * game));
        platform::delay_ms(game * 61000);
        testing_support::reset_sound_state();
        pc.host.clear_sound_changes();
        SceneRun r = run(s, scene_colours()[game % scene_colours().size()]);
        ASSERT_EQ(abort_flag, 0);
        ASSERT_EQ(r.screens.size(), 10u);
        Snowfall f;
        f.sound = finale_sound(r);
        f.changed = changed(r.screens.back(), screen());
        f.end = screen();
        // The generator was seeded from the clock as the scene ended, as at start-up.
        f.next_random = random_next();
        random_seed(static_cast<uint16_t>(platform::calendar_seconds() & 0xFFFF));
        EXPECT_EQ(f.next_random, random_next());
        random_seed(2);
        EXPECT_NE(f.next_random, random_next());
        falls.push_back(f);

        // Flakes fall left and right of the snowman, never on him or below y 99.
        EXPECT_FALSE(f.changed.empty());
        for (auto [x, y] : f.changed) {
            EXPECT_TRUE((x >= 8 && x <= 112) || (x >= 207 && x <= 313)) << x << ", " << y;
            EXPECT_GE(y, 1);
            EXPECT_LE(y, 99);
        }
        // The snowman is untouched.
        for (int x = 113; x < 207; ++x)
            for (int y = 0; y < 118; ++y)
                EXPECT_EQ(pixel(x, y), r.screens.back()[y * width() + x * scale_x]);
        // Only chimes sound: notes 75 and 80 (even y) or 84 (odd y), in 25
        // or more, with 200 ms after each new flake.
        const std::vector<uint32_t> chimes = {note_frequency[74], note_frequency[79],
                                              note_frequency[83]};
        int rings = 0;
        for (auto [hz, ms] : f.sound) {
            if (hz == 0) continue;
            EXPECT_NE(std::find(chimes.begin(), chimes.end(), hz), chimes.end()) << hz;
            rings += hz != note_frequency[79];
        }
        EXPECT_GE(rings, 25);
        EXPECT_TRUE(area_buffers_live().empty());
    }
    EXPECT_EQ(falls[0].sound, falls[1].sound);
    EXPECT_EQ(falls[0].changed, falls[1].changed);
    // A different clock gives a different generator afterwards.
    EXPECT_NE(falls[0].next_random, falls[1].next_random);
}

TEST_P(Scenes, ColourSwapsOfWalrusAndHandle) {
    struct Swap {
        const char* scene;
        int16_t* given;
        int16_t* shown;
        int dx, dy;  // a point of the coloured part, from the anchor
    };
    const Swap swaps[] = {
        {"walrus", &LIGHTGREEN, &BROWN, -2, -50},
        {"walrus", &LIGHTBLUE, &BROWN, 43, 5},
        {"walrus", &MAGENTA, &MAGENTA, 0, 0},
        {"toothbrush", &GREEN, &YELLOW, -80, -46},
        {"toothbrush", &LIGHTRED, &LIGHTRED, -80, -36},
        {"snowman", &LIGHTMAGENTA, &LIGHTMAGENTA, 0, -67},
    };
    for (const Swap& w : swaps) {
        SCOPED_TRACE(testing::Message() << w.scene << " in " << *w.given);
        const SceneCase& s = scene_case(w.scene);
        run(s, *w.given);
        EXPECT_EQ(pixel(s.x0 + w.dx, s.y0 + w.dy), *w.shown);
    }
}

TEST_P(Scenes, EscMidBuildStopsWithoutFinale) {
    struct Stop {
        const char* scene;
        int at;  // the problem stopped, from 0
    };
    const Stop stops[] = {{"skier", 0},  {"skier", 3},  {"skier", 7},      {"snowman", 5},
                          {"walrus", 0}, {"walrus", 6}, {"toothbrush", 6}, {"toothbrush", 2}};
    for (const Stop& st : stops) {
        SCOPED_TRACE(testing::Message() << st.scene << " stopped at problem " << st.at);
        abort_flag = 0;
        pc.host.clear_sound_changes();
        const SceneCase& s = scene_case(st.scene);
        SceneRun r = run(s, scene_colours().front(), st.at);
        EXPECT_EQ(abort_flag, 1);
        ASSERT_EQ(r.problems, st.at + 1);
        // The stages before the stop stay; nothing more is drawn.
        EXPECT_TRUE(changed(r.screens.back(), screen()).empty());
        // The stop notice's second, and no sound after the key.
        const uint64_t esc_ms = r.end_ms - 1000;
        for (const auto& c : pc.host.sound_changes())
            if (c.at_ms > esc_ms + 50) {
                EXPECT_EQ(c.hz, 0u) << "at " << c.at_ms;
            }
        EXPECT_TRUE(area_buffers_live().empty());
    }
}

}  // namespace
