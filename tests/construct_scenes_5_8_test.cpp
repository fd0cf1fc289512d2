// CONSTRUCT scenes 5 to 8 (sled, crayons, duck, clothesline) on three
// adapters: one problem before each stage, each stage drawn where it belongs,
// the finale's exact sounds and waits, and ESC in the middle of a build.
// With MIRABOO_SCENE_SHOTS set to a folder, the stages are also written there
// as PNG files, to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "construct/scenes.h"
#include "equation/banner.h"
#include "equation/equation.h"
#include "equation_answers.h"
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

// A rectangle of logical points, relative to the scene's anchor unless absolute.
struct Area {
    int x1, y1, x2, y2;
    bool absolute = false;
};

// One sound step of a finale as the scene should make it.
struct Step {
    enum Kind { play, tone_ticks, wait } kind;
    const char* text = nullptr;
    int a = 0, b = 0;
};
Step play_step(const char* t) {
    return {Step::play, t};
}
Step tone_step(int f, int n) {
    return {Step::tone_ticks, nullptr, f, n};
}
Step wait_step(int ms) {
    return {Step::wait, nullptr, ms};
}

struct SceneCase {
    const char* name;
    int problems;
    int16_t x0, y0, palette;
    int16_t* line_colour;
    std::function<void(int16_t, int16_t, int16_t)> run;
    std::vector<Area> stages;  // where stage k may draw
};

std::vector<Step> sled_finale_steps() {
    std::vector<Step> s{wait_step(500)};
    int speed = 40;
    for (int i = 0; i < 4; ++i) s.push_back(tone_step((speed += 2) * 5, 3));
    s.push_back(play_step("l18n40p32"));
    const int path[15] = {0, 3, 6, 9, 14, 20, 26, 34, 30, 26, 35, 42, 38, 43, 49};
    for (int k = 1; k <= 14; ++k) {
        s.push_back(tone_step((speed += 2) * 5, 3));
        if (path[k] == 34 || path[k] == 42 || path[k] == 49) s.push_back(play_step("mbl32n40"));
    }
    return s;
}

std::vector<Step> crayon_finale_steps() {
    std::vector<Step> s{wait_step(700)};
    const int dy[16] = {12, 22, 28, 34, 36, 35, 28, 42, 30, 40, 30, 36, 40, 31, 22, 12};
    for (int d : dy) {
        s.push_back(tone_step(d * 35, 2));
        s.push_back(wait_step(180));
    }
    s.push_back(wait_step(100));
    s.push_back(play_step("l48n42"));
    return s;
}

// The quack pauses are random: wait_step(-1) stands for 100 to 200 ms.
std::vector<Step> duck_finale_steps() {
    std::vector<Step> s{wait_step(500)};
    for (int twice = 0; twice < 2; ++twice) {
        for (int q = 0; q < 3; ++q) {
            s.push_back(play_step("mfo0l8n40l28n42o4"));
            s.push_back(wait_step(-1));
            s.push_back(wait_step(100));
        }
        s.push_back(wait_step(200));
        for (int t = 0; t < 4; ++t)
            for (const char* p : {"mfl64n20p48", "mfl64n22p48", "mfl64n20p48", "mfl64n22p48"})
                s.push_back(play_step(p));
    }
    return s;
}

std::vector<Step> clothesline_finale_steps() {
    std::vector<Step> s{wait_step(800), play_step("mbl32ccel48bacl64eeg"), wait_step(1000),
                        wait_step(700), play_step("mbl32n43")};
    int u = 30;
    for (int i = 0; i < 17; ++i) s.push_back(tone_step((u += 2) * 55, 2));
    u = 60;
    for (int i = 0; i < 10; ++i) s.push_back(tone_step((u += 2) * 55, 2));
    return s;
}

const std::vector<SceneCase>& scenes() {
    static const std::vector<SceneCase> all = {
        {"sled",
         6,
         60,
         110,
         1,
         &LIGHTCYAN,
         scene_sled,
         {{-50, -72, -9, -59},
          {-41, -97, 0, -73},
          {-51, -98, -12, -67},
          {0, 49, 319, 117, true},
          {0, 89, 319, 106, true},
          {0, 49, 319, 89, true}}},
        {"crayons",
         7,
         130,
         118,
         0,
         &LIGHTGREEN,
         [](int16_t x, int16_t y, int16_t) { scene_crayons(x, y); },
         {{-80, -70, 60, -26},
          {-24, -60, 6, -37},
          {-40, -84, 84, -53},
          {0, -78, 40, -56},
          {9, -17, 43, -8},
          {62, -25, 96, -16},
          {30, -37, 69, -19}}},
        {"duck",
         7,
         140,
         65,
         0,
         &LIGHTGREEN,
         [](int16_t x, int16_t y, int16_t) { scene_duck(x, y); },
         {{0, 76, 319, 117, true},
          {70, -8, 105, 36},
          {0, 80, 319, 117, true},
          {-16, 9, 26, 17},
          {-25, -34, 20, 8},
          {-46, -19, -2, -2},
          {-17, -22, -7, -12}}},
        {"clothesline",
         6,
         60,
         108,
         0,
         &LIGHTRED,
         scene_clothesline,
         {{0, 10, 319, 48, true},
          {-32, -70, 10, -10},
          {8, -70, 50, -10},
          {58, -72, 122, -5},
          {128, -88, 212, -5},
          {196, -100, 250, -10}}},
    };
    return all;
}

class Scenes58 : public testing::TestWithParam<pc::Adapter> {
   protected:
    Scenes58() : pc(adapter_config(GetParam())), player(pc.host) {
        testing_support::start_construct(pc.host, 7);
        buffers_before = area_buffers_live().size();
    }

    // Device pixels of the picture area, rows 0 to 117.
    std::vector<uint8_t> picture() const {
        return testing_support::top_rows(pc.machine.screen, 118);
    }
    int pixel(int x, int y) const { return pc.machine.screen.get(x * scale_x, y); }

    void shot(const SceneCase& sc, const std::string& what) {
        testing_support::scene_shot(
            pc.machine.screen, std::string(sc.name) + "-" +
                                   testing_support::adapter_name({GetParam(), 0}) + "-" + what);
    }

    struct SceneRun {
        std::vector<std::vector<uint8_t>> stages;  // [k]: after stage k (0: the banner alone)
        int questions = 0;
        uint64_t finale_start = 0;
        uint64_t stopped_at = UINT64_MAX;                         // when ESC was typed
        std::vector<std::pair<uint32_t, uint64_t>> finale_sound;  // (hz, ms), silences as 0
    };

    // Runs the scene, answering right; ESC instead at question esc_at (from 0).
    SceneRun run(const SceneCase& sc, int16_t colour, int esc_at = -1) {
        SceneRun r;
        abort_flag = 0;
        game_banner(sc.palette, *sc.line_colour);
        std::map<uint64_t, std::vector<uint8_t>> after_off;  // picture 510 ms after a sound off
        uint64_t last_question_at = UINT64_MAX;
        player.on_question = [&](int q) {
            r.stages.push_back(picture());
            shot(sc, "stage" + std::to_string(q));
            if (q == sc.problems - 1) last_question_at = pc.host.now_ms();
        };
        auto alive = std::make_shared<bool>(true);
        pc.host.on_sound([&](uint64_t ms, uint32_t hz) {
            if (hz != 0 || ms < last_question_at) return;
            pc.host.at(ms + 510, [&, ms, alive](pc::Machine&) {
                if (!*alive) return;
                after_off[ms] = picture();
                shot(sc, "stage" + std::to_string(sc.problems));
            });
        });
        pc.host.clear_sound_changes();
        player.start([&](int q, int) -> uint8_t {
            if (q != esc_at) return 0;
            r.stopped_at = pc.host.now_ms();
            return pc::scan::esc;
        });
        sc.run(sc.x0, sc.y0, colour);
        player.stop();
        pc.host.on_sound(nullptr);
        *alive = false;
        r.questions = player.questions();
        shot(sc, "end");
        if (esc_at >= 0) return r;
        // The finale starts 500 ms after the last answer's tones end; it
        // begins with a wait of its own, so the next sound is far off.
        const auto& ch = pc.host.sound_changes();
        for (size_t i = 0; i + 1 < ch.size(); ++i)
            if (ch[i].hz == 0 && ch[i].at_ms >= last_question_at &&
                ch[i + 1].at_ms >= ch[i].at_ms + 900) {
                r.finale_start = ch[i].at_ms + 500;
                if (after_off.count(ch[i].at_ms)) r.stages.push_back(after_off[ch[i].at_ms]);
                uint64_t at = r.finale_start;
                uint32_t hz = 0;
                for (size_t j = i + 1; j <= ch.size(); ++j) {
                    uint64_t until = j < ch.size() ? ch[j].at_ms : pc.host.now_ms();
                    if (until > at) r.finale_sound.push_back({hz, until - at});
                    at = std::max(at, until);
                    if (j < ch.size()) hz = ch[j].hz;
                }
                break;
            }
        return r;
    }

    // The sound of the steps played on the same machine from the starting play state.
    std::vector<std::pair<uint32_t, uint64_t>> reference(const std::vector<Step>& steps) {
        testing_support::reset_sound_state();
        pc.host.clear_sound_changes();
        const uint64_t start = pc.host.now_ms();
        for (const Step& s : steps) {
            if (s.kind == Step::play) play_macro(s.text);
            if (s.kind == Step::tone_ticks)
                tone(static_cast<uint16_t>(s.a), static_cast<uint16_t>(s.b));
            if (s.kind == Step::wait) platform::delay_ms(s.a < 0 ? 100 : s.a);
        }
        std::vector<std::pair<uint32_t, uint64_t>> out;
        uint64_t at = start;
        uint32_t hz = 0;
        const auto& ch = pc.host.sound_changes();
        for (size_t j = 0; j <= ch.size(); ++j) {
            uint64_t until = j < ch.size() ? ch[j].at_ms : pc.host.now_ms();
            if (until > at) out.push_back({hz, until - at});
            at = std::max(at, until);
            if (j < ch.size()) hz = ch[j].hz;
        }
        return out;
    }

    TestPc pc;
    EquationPlayer player;
    size_t buffers_before = 0;  // buffers other code still holds
};

INSTANTIATE_TEST_SUITE_P(Adapters, Scenes58, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Scenes58, EachStageFollowsItsProblemAndDrawsOnlyWhereItBelongs) {
    for (const SceneCase& sc : scenes()) {
        SCOPED_TRACE(sc.name);
        const SceneRun r = run(sc, graph_driver == 1 ? 2 : MAGENTA);
        EXPECT_EQ(r.questions, sc.problems);
        ASSERT_EQ(r.stages.size(), static_cast<size_t>(sc.problems + 1));
        EXPECT_EQ(
            std::count_if(r.stages[0].begin(), r.stages[0].end(), [](uint8_t p) { return p; }), 0)
            << "something drawn before the first problem";
        for (size_t i = 0; i < r.stages[0].size(); ++i)
            if (r.stages[0][i]) {
                ADD_FAILURE() << "lit " << i % pc.machine.screen.width() << ","
                              << i / pc.machine.screen.width();
                break;
            }
        const int w = pc.machine.screen.width();
        for (int k = 1; k <= sc.problems; ++k) {
            const Area& a = sc.stages[static_cast<size_t>(k - 1)];
            const int ox = a.absolute ? 0 : sc.x0, oy = a.absolute ? 0 : sc.y0;
            int changed = 0, outside = 0, first_x = 0, first_y = 0;
            for (int y = 0; y < 118; ++y)
                for (int x = 0; x < w; ++x) {
                    const size_t i = static_cast<size_t>(y * w + x);
                    if (r.stages[static_cast<size_t>(k - 1)][i] ==
                        r.stages[static_cast<size_t>(k)][i])
                        continue;
                    ++changed;
                    const int lx = x / scale_x;
                    if (lx < ox + a.x1 || lx > ox + a.x2 || y < oy + a.y1 || y > oy + a.y2) {
                        if (outside++ == 0) first_x = lx - ox, first_y = y - oy;
                    }
                }
            EXPECT_GT(changed, 0) << "stage " << k << " drew nothing";
            EXPECT_EQ(outside, 0) << "stage " << k << " drew " << outside
                                  << " points off its place, the first at (" << first_x << ", "
                                  << first_y << ")";
        }
        EXPECT_EQ(area_buffers_live().size(), buffers_before);
    }
}

TEST_P(Scenes58, FinalesPlayTheirExactSoundsAndWaits) {
    const std::vector<std::vector<Step>> finales = {sled_finale_steps(), crayon_finale_steps(),
                                                    duck_finale_steps(),
                                                    clothesline_finale_steps()};
    for (size_t i = 0; i < scenes().size(); ++i) {
        const SceneCase& sc = scenes()[i];
        SCOPED_TRACE(sc.name);
        const SceneRun r = run(sc, graph_driver == 1 ? 2 : LIGHTBLUE);
        ASSERT_GT(r.finale_start, 0u);
        const auto want = reference(finales[i]);
        ASSERT_EQ(r.finale_sound.size(), want.size());
        int quack_pauses = 0;
        for (size_t j = 0; j < want.size(); ++j) {
            EXPECT_EQ(r.finale_sound[j].first, want[j].first) << "part " << j;
            // A quack is followed by its random pause of 100 to 200 ms (100 in the
            // reference) and the fixed waits after it.
            const bool random_pause = i == 2 && j > 0 && want[j].first == 0 &&
                                      want[j].second >= 200 &&
                                      r.finale_sound[j].second >= want[j].second &&
                                      r.finale_sound[j].second <= want[j].second + 100;
            if (random_pause) {
                ++quack_pauses;
            } else {
                EXPECT_EQ(r.finale_sound[j].second, want[j].second) << "part " << j;
            }
        }
        if (i == 2) {
            EXPECT_EQ(quack_pauses, 6);
        }
        EXPECT_EQ(area_buffers_live().size(), buffers_before);
    }
}

TEST_P(Scenes58, EscMidBuildLeavesTheStagesSoFarAndPlaysNoFinale) {
    for (const SceneCase& sc : scenes()) {
        SCOPED_TRACE(sc.name);
        const int esc_at = sc.problems / 2;
        const SceneRun full = run(sc, graph_driver == 1 ? 2 : GREEN);
        const SceneRun r = run(sc, graph_driver == 1 ? 2 : GREEN, esc_at);
        // After the stop, the speaker only goes quiet: no finale.
        const uint64_t stopped_at = r.stopped_at;
        for (const auto& ch : pc.host.sound_changes()) {
            if (ch.at_ms > stopped_at) {
                EXPECT_EQ(ch.hz, 0u) << "at " << ch.at_ms;
            }
        }
        EXPECT_EQ(abort_flag, 1);
        EXPECT_EQ(r.questions, esc_at + 1);
        ASSERT_EQ(r.stages.size(), static_cast<size_t>(esc_at + 1));
        // Nothing more is drawn after the stopped problem; the build matches a full run's.
        EXPECT_EQ(picture(), r.stages.back());
        EXPECT_EQ(r.stages.back(), full.stages[static_cast<size_t>(esc_at)]);
        EXPECT_EQ(area_buffers_live().size(), buffers_before);
        abort_flag = 0;
    }
}

}  // namespace

namespace {

class Scenes58Ends : public Scenes58 {
   protected:
    // Logical points of the area (absolute) in the colour.
    int count(int x1, int y1, int x2, int y2, int colour) const {
        int n = 0;
        for (int y = std::max(y1, 0); y <= std::min(y2, 117); ++y)
            for (int x = std::max(x1, 0); x <= std::min(x2, 319); ++x) n += pixel(x, y) == colour;
        return n;
    }
    // Device pixels of the picture area that differ from the snapshot outside
    // the logical rectangle (absolute).
    int changed_outside(const std::vector<uint8_t>& before, int x1, int y1, int x2, int y2) const {
        const std::vector<uint8_t> now = picture();
        const int w = pc.machine.screen.width();
        int n = 0;
        for (size_t i = 0; i < now.size(); ++i) {
            const int lx = static_cast<int>(i) % w / scale_x, y = static_cast<int>(i) / w;
            if (lx >= x1 && lx <= x2 && y >= y1 && y <= y2) continue;
            n += now[i] != before[i];
        }
        return n;
    }
};

INSTANTIATE_TEST_SUITE_P(Adapters, Scenes58Ends, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Scenes58Ends, SledStaysAtTheBumpInItsColourAndTheChildSlidesOn) {
    const SceneCase& sc = scenes()[0];
    const int16_t x0 = sc.x0, y0 = sc.y0;
    std::vector<int16_t> colours{2};
    if (graph_driver != 1) colours = {LIGHTRED, RED, GREEN, LIGHTMAGENTA};
    for (int16_t c : colours) {
        SCOPED_TRACE(c);
        run(sc, c);
        const int k5 = (c == LIGHTRED || c == RED) ? LIGHTCYAN : LIGHTRED;
        // The back of the runner, 48 right and 12 down at the bump; nothing left at the top.
        EXPECT_EQ(pixel(x0 - 2, y0 - 48), k5);
        EXPECT_EQ(pixel(x0 + 20, y0 - 56), k5);  // the deck
        EXPECT_EQ(count(x0 - 50, y0 - 99, x0 + 2, y0 - 62, k5), 0);
        EXPECT_EQ(count(x0 - 50, y0 - 99, x0 + 2, y0 - 62, c), 0);
        // The child, in its coat, at the foot of the slope.
        EXPECT_GT(count(x0 + 150, y0 - 50, x0 + 215, y0, c), 20);
        EXPECT_EQ(count(x0 - 50, y0 - 99, x0 + 140, y0 - 40, c), 0);
    }
}

TEST_P(Scenes58Ends, CrayonColoursTheAppleAndLiesDownAgain) {
    const SceneCase& sc = scenes()[1];
    const SceneRun r = run(sc, 0);
    ASSERT_EQ(r.stages.size(), 8u);
    // The apple (with the crayon's strokes) is all that changed; it is solid red.
    const int x1 = sc.x0 - 23, y1 = sc.y0 - 56, x2 = sc.x0 + 5, y2 = sc.y0 - 38;
    EXPECT_EQ(changed_outside(r.stages[7], x1, y1, x2, y2), 0);
    EXPECT_GT(count(x1, y1, x2, y2, LIGHTRED), 300);
    EXPECT_EQ(count(sc.x0 - 17, sc.y0 - 50, sc.x0 - 2, sc.y0 - 41, BLACK), 0);
}

TEST_P(Scenes58Ends, DuckEndsWithItsBillClosedAndItsTailInPlace) {
    const SceneRun r = run(scenes()[2], 0);
    ASSERT_EQ(r.stages.size(), 8u);
    EXPECT_EQ(picture(), r.stages[7]);
}

TEST_P(Scenes58Ends, OnlyTheFirstSockFallsAndThePegLeavesTheBeak) {
    const SceneCase& sc = scenes()[3];
    const int16_t x0 = sc.x0, y0 = sc.y0;
    const int16_t c = graph_driver == 1 ? 2 : BROWN;
    const SceneRun r = run(sc, c);
    ASSERT_EQ(r.stages.size(), 7u);
    // Right of the first sock nothing changed (the bird stands left of it).
    EXPECT_EQ(changed_outside(r.stages[6], 0, 0, x0 + 10, 117), 0);
    // The first sock has left the line; the peg is neither in the beak nor on the way down.
    EXPECT_EQ(count(x0 - 28, y0 - 60, x0 + 10, y0 - 40, c), 0);
    // Nor does any device pixel of it stay on the way down, nor where it sank into the grass.
    int trail = 0;
    for (int y = y0 - 60; y <= y0 + 9; ++y)
        for (int x = (x0 - 28) * scale_x; x < (x0 + 11) * scale_x; ++x)
            trail += pc.machine.screen.get(x, y) == c;
    EXPECT_EQ(trail, 0);
    // (Above and below the line; the bird's own beak ends left of x0.)
    EXPECT_EQ(count(x0, y0 - 90, x0 + 8, y0 - 64, YELLOW), 0);
    EXPECT_EQ(count(x0, y0 - 59, x0 + 8, y0 + 9, YELLOW), 0);
    // The bird stands upright on the line again.
    EXPECT_GT(count(x0 - 55, y0 - 94, x0, y0 - 72, LIGHTRED), 60);
}

}  // namespace
