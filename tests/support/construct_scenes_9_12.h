// What the tests of CONSTRUCT's scenes 9 to 12 (skier, snowman, walrus,
// toothbrush) share: each scene's stages (where each may draw), and a fixture
// that plays a scene with the right answers (or ESC at a problem), keeping the
// screen after every stage, the area buffers out and the finale's sound.
// With MIRABOO_SHOTS set to a folder the stages, the end and frames of the
// finale are written there as PNGs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "construct/scenes.h"
#include "equation/banner.h"
#include "equation/equation.h"
#include "hosts/png/png_writer.h"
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

class Scenes9To12 : public testing::TestWithParam<pc::Adapter> {
   public:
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

    static const std::vector<SceneCase>& scene_cases() {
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

    static const SceneCase& scene_case(const std::string& name) {
        for (const SceneCase& s : scene_cases())
            if (name == s.name) return s;
        throw std::out_of_range(name);
    }

    // The sound as (hertz, milliseconds) segments, 0 hertz for silence; segments
    // of no length left out and neighbours of the same pitch joined.
    using Sound = std::vector<std::pair<uint32_t, uint64_t>>;

    static Sound segments(const std::vector<hosts::SoundChange>& changes, uint64_t from,
                          uint64_t until) {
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

    Scenes9To12() : pc(adapter_config(GetParam())), player(pc.host) {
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
                if (const char* dir = testing_support::shots_folder()) {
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
        const char* dir = testing_support::shots_folder();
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

}  // namespace testing_support
