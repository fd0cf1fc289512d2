// What the tests of CONSTRUCT's scenes 1 to 4 (rabbit, camel, alarm clock,
// traffic light) share: each scene's stages (where each may draw), colours and
// finale as written, and a fixture that plays a scene with the right answers
// (or ESC at a problem), keeping the picture after every stage and the sound.
// With MIRABOO_SHOTS set to a folder the stages are written there as PNGs.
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

class Scenes1To4 : public testing::TestWithParam<pc::Adapter> {
   public:
    static constexpr int picture_rows = 122;  // the picture area and the separator band

    // Logical rectangle relative to the scene's anchor (or absolute).
    struct Box {
        int x1, y1, x2, y2;
        bool absolute = false;
    };

    // What the finale does with the speaker and the clock, as written for it.
    struct Sound {
        enum Kind { play, wait } kind;
        const char* text;
        int ms;
    };
    static Sound play(const char* t) { return {Sound::play, t, 0}; }
    static Sound wait(int ms) { return {Sound::wait, nullptr, ms}; }
    static void repeat(std::vector<Sound>& s, int n, const std::vector<Sound>& part) {
        for (int i = 0; i < n; ++i) s.insert(s.end(), part.begin(), part.end());
    }

    static std::vector<Sound> rabbit_finale() {
        std::vector<Sound> s{wait(1000), wait(150)};
        repeat(s, 3, {play("mfl32cec"), play("mbl32e"), wait(300)});
        for (int series = 0; series < 2; ++series) {
            s.push_back(wait(200));
            repeat(s, 3, {wait(300), play("mbl16n42"), wait(300)});
            if (series == 0) s.push_back(wait(600));
        }
        return s;
    }

    static std::vector<Sound> camel_finale() {
        std::vector<Sound> s{play("mbl64n48den64geea.p4cp8cp16ce"), wait(800)};
        repeat(s, 6, {wait(100)});
        s.push_back(play("mfl32n2n5"));
        repeat(s, 6, {wait(100)});
        repeat(s, 11, {play("mbl16n8l32n12p8"), wait(300)});
        return s;
    }

    static std::vector<Sound> clock_finale() {
        std::vector<Sound> s;
        repeat(s, 5, {play("mfl18n50p2n45p32")});
        s.push_back(wait(300));
        repeat(s, 18, {wait(10), play("l64n40n47")});
        return s;
    }

    static std::vector<Sound> traffic_light_finale() {
        const std::vector<Sound> hop{play("mbl64aa#cceeg"), wait(100), wait(200)};
        const Sound light = play("mbl64n70");
        std::vector<Sound> s{wait(500), play("mbl64aa#cce"), wait(800)};
        s.push_back(light);  // green
        repeat(s, 2, hop);
        s.push_back(wait(200));
        s.push_back(light);  // yellow
        repeat(s, 2, hop);
        s.push_back(wait(600));
        s.insert(s.end(), {light, wait(600), wait(1200)});  // red
        s.insert(s.end(), {light, wait(600)});              // green
        repeat(s, 6, hop);
        s.push_back(wait(600));
        s.insert(s.end(), {light, wait(1000), light, wait(1000)});  // yellow, red
        return s;
    }

    struct SceneCase {
        const char* name;
        int problems;
        int16_t x0, y0, palette;
        int16_t* band;
        std::function<void(int16_t, int16_t, int16_t)> run;
        // Where stage k may draw (one or more boxes), k = 1 .. problems.
        std::vector<std::vector<Box>> stages;
        // The colour slots the picture is drawn in (the scene colour comes on top).
        std::vector<int16_t*> colours;
        std::vector<Sound> (*finale)();
    };

    static const std::vector<SceneCase>& scenes() {
        static const std::vector<SceneCase> all = {
            {"rabbit",
             10,
             80,
             118,
             1,
             &LIGHTGREEN,
             [](int16_t x, int16_t y, int16_t) { scene_bunny(x, y); },
             {{{8, -80, 92, 0}},
              {{80, -52, 122, -16}},
              {{70, -28, 106, 0}},
              {{68, -96, 97, -43}},
              {{79, -96, 130, -44}},
              {{9, -61, 28, -39}},
              {{94, -44, 106, -32}},
              {{82, -40, 122, -16}},
              {{44, -45, 103, 0}},
              {{23, -59, 115, -18}}},
             {&BLACK, &LIGHTCYAN, &LIGHTMAGENTA, &WHITE, &LIGHTGRAY},
             rabbit_finale},
            {"camel",
             9,
             100,
             85,
             0,
             &LIGHTGREEN,
             scene_camel,
             {{{-2, -48, 69, 0}},
              {{5, -48, 58, -15}},
              {{-3, -21, 20, 32}},
              {{33, -4, 51, 32}},
              {{53, -27, 72, 0}},
              {{64, -59, 98, -23}},
              {{10, -4, 61, 32}},
              {{-12, -57, 94, 6}},
              // nothing: the first palm, which the finale starts with
              {{100, -85, 190, 30}}},
             {&BLACK, &YELLOW, &LIGHTGREEN, &BROWN, &GREEN},
             camel_finale},
            {"alarm clock",
             9,
             150,
             118,
             0,
             &LIGHTGREEN,
             scene_alarm_clock,
             {{{-44, -94, 44, -6}},
              {{-53, -38, -21, 2}},
              {{20, -38, 52, 2}},
              {{-44, -94, 44, -6}},
              {{-22, -72, 22, -23}},
              {{-49, -95, -22, -67}},
              {{22, -95, 49, -68}},
              {{-36, -86, 36, -14}},
              // the key, and the seconds hand the finale starts with
              {{-20, -120, 20, -91}, {-7, -39, 7, -25}}},
             {&BLACK, &YELLOW, &WHITE, &LIGHTRED},
             clock_finale},
            {"traffic light",
             6,
             130,
             118,
             0,
             &LIGHTCYAN,
             [](int16_t x, int16_t y, int16_t) { scene_traffic_light(x, y); },
             {{{-8, -51, 8, 0}},
              {{-17, -119, 17, 0}},
              {{-27, -114, 27, -60}},
              {{-27, -114, 27, -60}},
              {{-12, -114, 12, -53}},
              {{-9, -71, 9, -53}}},
             {&BLACK, &YELLOW, &GREEN, &LIGHTGREEN},
             traffic_light_finale},
        };
        return all;
    }

    using Timeline = std::vector<std::pair<uint32_t, uint64_t>>;  // (hz, ms), 0 for silence

    Scenes1To4() : pc(adapter_config(GetParam())), player(pc.host) {
        testing_support::start_construct(pc.host, 11);
    }

    std::vector<uint8_t> picture() const {
        return testing_support::top_rows(pc.machine.screen, picture_rows);
    }
    int at(int x, int y) const { return pc.machine.screen.get(x * scale_x, y); }

    void shot(const SceneCase& sc, const std::string& what) {
        std::string name = sc.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        testing_support::shot(
            pc.machine.screen,
            name + "-" + testing_support::adapter_name({GetParam(), 0}) + "-" + what);
    }

    Timeline timeline(uint64_t from, uint64_t to) const {
        Timeline out;
        uint32_t hz = 0;
        uint64_t t = from;
        for (const auto& c : pc.host.sound_changes()) {
            if (c.at_ms < from) {
                hz = c.hz;
                continue;
            }
            if (c.at_ms > t) out.push_back({hz, c.at_ms - t});
            t = std::max(t, c.at_ms);
            hz = c.hz;
        }
        if (to > t) out.push_back({hz, to - t});
        return out;
    }

    // The finale as written, played on this machine from the starting play state.
    Timeline reference(const std::vector<Sound>& sounds) {
        testing_support::reset_sound_state();
        pc.host.clear_sound_changes();
        const uint64_t start = pc.host.now_ms();
        for (const Sound& s : sounds) {
            if (s.kind == Sound::play) play_macro(s.text);
            if (s.kind == Sound::wait) platform::delay_ms(static_cast<uint32_t>(s.ms));
        }
        return timeline(start, pc.host.now_ms());
    }

    struct Run {
        std::vector<std::vector<uint8_t>> pictures;  // [k]: after stage k; [0]: the banner
        int questions = 0;
        uint64_t finale_start = 0, end = 0, esc_at = 0;
        std::vector<uint8_t> finished;  // the picture when the scene returned
    };

    // Plays the scene with the right answers, or ESC at question esc (from 0).
    Run run(const SceneCase& sc, int16_t colour, int esc = -1) {
        Run r;
        abort_flag = 0;
        testing_support::reset_sound_state();
        game_banner(sc.palette, *sc.band);
        uint64_t last_question = 0;
        player.on_question = [&](int q) {
            r.pictures.push_back(picture());
            shot(sc, "stage" + std::to_string(q));
            if (q == sc.problems - 1) last_question = pc.host.now_ms();
            if (q == esc) r.esc_at = pc.host.now_ms();
        };
        // The last answer's two tones (55 ms each) and its 500 ms wait: the
        // last stage is drawn at the end of that wait and the finale begins.
        pc.host.on_sound([&](uint64_t ms, uint32_t hz) {
            if (hz == 0 || last_question == 0 || r.finale_start) return;
            r.finale_start = ms + 110 + 500;
            pc.host.at(r.finale_start + 1, [&](pc::Machine&) {
                r.pictures.push_back(picture());
                shot(sc, "stage" + std::to_string(sc.problems));
            });
        });
        pc.host.clear_sound_changes();
        player.start([&](int q, int) -> uint8_t { return q == esc ? pc::scan::esc : 0; });
        sc.run(sc.x0, sc.y0, colour);
        player.stop();
        pc.host.on_sound(nullptr);
        r.questions = player.questions();
        r.end = pc.host.now_ms();
        r.finished = picture();
        shot(sc, "end");
        return r;
    }

    // Points changed from picture a to b outside the boxes (logical, relative to the anchor).
    int changed_outside(const SceneCase& sc, const std::vector<uint8_t>& a,
                        const std::vector<uint8_t>& b, const std::vector<Box>& boxes,
                        std::string* first) const {
        const int w = pc.machine.screen.width();
        int outside = 0;
        for (int y = 0; y < picture_rows; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y * w + x);
                if (a[i] == b[i]) continue;
                const int lx = x / scale_x;
                bool inside = false;
                for (const Box& bx : boxes) {
                    const int ox = bx.absolute ? 0 : sc.x0, oy = bx.absolute ? 0 : sc.y0;
                    inside |=
                        lx >= ox + bx.x1 && lx <= ox + bx.x2 && y >= oy + bx.y1 && y <= oy + bx.y2;
                }
                if (!inside && outside++ == 0)
                    *first = std::to_string(lx - sc.x0) + "," + std::to_string(y - sc.y0);
            }
        return outside;
    }

    TestPc pc;
    EquationPlayer player;
    // Buffers earlier tests left out (a routine cut off at the end still holds them).
    const size_t buffers_before = area_buffers_live().size();
};

}  // namespace testing_support
