// What the tests of CONSTRUCT's scenes 5 to 8 (sled, crayons, duck,
// clothesline) share: each scene's stages (where each may draw) and finale as
// written, and a fixture that plays a scene with the right answers (or ESC at
// a problem), keeping the picture after every stage and the finale's sound.
// With MIRABOO_SHOTS set to a folder the stages are written there as PNGs.
#pragma once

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
#include "platform/timing.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "support/construct_state.h"
#include "support/equation_answers.h"
#include "support/shots.h"
#include "support/sound_state.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/lettering.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace testing_support {

class Scenes5To8 : public testing::TestWithParam<pc::Adapter> {
   public:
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
    static Step play_step(const char* t) { return {Step::play, t}; }
    static Step tone_step(int f, int n) { return {Step::tone_ticks, nullptr, f, n}; }
    static Step wait_step(int ms) { return {Step::wait, nullptr, ms}; }

    struct SceneCase {
        const char* name;
        int problems;
        int16_t x0, y0, palette;
        int16_t* line_colour;
        std::function<void(int16_t, int16_t, int16_t)> run;
        std::vector<Area> stages;  // where stage k may draw
    };

    static std::vector<Step> sled_finale_steps() {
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

    static std::vector<Step> crayon_finale_steps() {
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
    static std::vector<Step> duck_finale_steps() {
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

    static std::vector<Step> clothesline_finale_steps() {
        std::vector<Step> s{wait_step(800), play_step("mbl32ccel48bacl64eeg"), wait_step(1000),
                            wait_step(700), play_step("mbl32n43")};
        int u = 30;
        for (int i = 0; i < 17; ++i) s.push_back(tone_step((u += 2) * 55, 2));
        u = 60;
        for (int i = 0; i < 10; ++i) s.push_back(tone_step((u += 2) * 55, 2));
        return s;
    }

    static const std::vector<SceneCase>& scenes() {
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

    Scenes5To8() : pc(adapter_config(GetParam())), player(pc.host) {
        testing_support::start_construct(pc.host, 7);
        buffers_before = area_buffers_live().size();
    }

    // Device pixels of the picture area, rows 0 to 117.
    std::vector<uint8_t> picture() const {
        return testing_support::top_rows(pc.machine.screen, 118);
    }
    int pixel(int x, int y) const { return pc.machine.screen.get(x * scale_x, y); }

    void shot(const SceneCase& sc, const std::string& what) {
        testing_support::shot(pc.machine.screen,
                              std::string(sc.name) + "-" +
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

}  // namespace testing_support
