// The depot as its machinery tests start from: the scenery, the crane at its
// start with open jaws, forklift and tractor at home and no crates; crates
// placed by hand, key actions as the game's loop makes them, the sounds heard,
// and with DEPOT_FRAMES=dir contact sheets of an animation's frames.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "depot/crate.h"
#include "depot/depot_state.h"
#include "depot/machinery.h"
#include "depot/scenery.h"
#include "depot/tractor.h"
#include "hosts/png/png_writer.h"
#include "platform/timing.h"
#include "shell/settings.h"
#include "support/sound_state.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/lettering.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace testing_support {

struct Rect {
    int x0, y0, x1, y1;
};

using Sound = std::vector<std::pair<uint64_t, uint32_t>>;  // (ms from start, hz)

class DepotMachineryScreen : public testing::TestWithParam<pc::Adapter> {
   protected:
    DepotMachineryScreen() : pc(adapter_config(GetParam())) {
        display_init();
        random_seed(7);
        operation = 4;
        top_number = 9;
        problem_op = 3;
        set_scenery_colours();
        crane_body_buffer = area_alloc(0, 0, 75, 55);
        strip_buffer = area_alloc(100, 108, 230, 146);
        forklift_buffer = area_alloc(0, 0, 45, 20);
        jaws_buffer = area_alloc(0, 0, 56, 25);
        set_scene();
        buffers_before = area_buffers_live().size();
    }
    ~DepotMachineryScreen() override {
        EXPECT_EQ(area_buffers_live().size(), buffers_before) << "a buffer was not given back";
        area_free(crane_body_buffer);
        area_free(strip_buffer);
        area_free(forklift_buffer);
        area_free(jaws_buffer);
        crane_body_buffer = strip_buffer = forklift_buffer = jaws_buffer = nullptr;
    }

    // The depot as the game shows it after the first key: no card, crane at
    // its start with open jaws, forklift and tractor at home, no crates.
    void set_scene() {
        testing_support::reset_sound_state();
        for (int s = 0; s <= 6; ++s) crate_x[s] = crate_number[s] = EMPTY_SLOT;
        needed_number = EMPTY_SLOT;
        drop_number = 0;
        crane_offset = jaw_drop = jaws_closed = held_slot = 0;
        jaw_x = 134;
        fall_shift = fall_level = fall_target = drift = slides = 0;
        tractor_shift = 0;
        carry_distance = 160;
        delivered = 0;
        crates_gone = 0;
        box(0, 0, 319, 199, BLACK, 1, 0);
        draw_depot_screen();
        erase_job_card();
        area_save(82, 46, 154, 100, crane_body_buffer);
        play_macro("o2");
        draw_forklift();
        draw_tractor(TRACTOR_HOME_X, TRACTOR_HOME_Y);
    }

    void place(int16_t slot, int16_t x, int16_t number) {
        crate_x[slot] = x;
        crate_number[slot] = number;
        glyph_x = x;
        glyph_y = 134;
        draw_crate(number);
    }

    // A key action as the game's loop makes it.
    static void act(void (*action)()) {
        jaw_x = static_cast<int16_t>(134 - crane_offset);
        action();
    }
    static void crane_to(int offset) {
        while (crane_offset < offset) act(crane_left);
        while (crane_offset > offset) act(crane_right);
    }
    static void jaws_to(int drop) {
        if (drop < jaw_drop) act(crane_up);
        while (jaw_drop < drop) act(crane_down);
    }
    // Grabs the floor crate at x (the jaws start at the top) and lifts it.
    static void pick_up(int x) {
        act(crane_up);
        crane_to(134 - x);
        jaws_to(6);
        act(crane_down);
        act(crane_up);
    }
    // Carries the held crate to x, high up, and lets it go.
    static void drop_at(int x, int drop = -12) {
        crane_to(134 - x);
        jaws_to(drop);
        act(release_crate);
    }

    int pixel(int x, int y) const { return pc.machine.screen.get(x * scale_x, y); }
    std::vector<uint8_t> region(Rect r) const {
        std::vector<uint8_t> v;
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0 * scale_x; x < (r.x1 + 1) * scale_x; ++x)
                v.push_back(pc.machine.screen.get(x, y));
        return v;
    }
    int lit(Rect r) const {
        int n = 0;
        for (uint8_t p : region(r)) n += p != 0;
        return n;
    }
    // Lit logical points outside r.
    int lit_outside(Rect r) const {
        int n = 0;
        const auto& s = pc.machine.screen;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                const int lx = x / scale_x;
                if (lx >= r.x0 && lx <= r.x1 && y >= r.y0 && y <= r.y1) continue;
                n += s.get(x, y) != 0;
            }
        return n;
    }
    // The crate bearing n with its left x at x and its top at top, as
    // draw_crate shows it on black: the 20 x 12 points of its outline box.
    std::vector<uint8_t> crate_image(int16_t n, int x, int top) {
        const pc::Screen saved = pc.machine.screen;
        box(static_cast<int16_t>(x + 1), static_cast<int16_t>(top), static_cast<int16_t>(x + 20),
            static_cast<int16_t>(top + 11), BLACK, 1, 0);
        glyph_x = static_cast<int16_t>(x);
        glyph_y = static_cast<int16_t>(top - 1);
        draw_crate(n);
        auto image = region({x + 1, top, x + 20, top + 11});
        pc.machine.screen = saved;
        return image;
    }
    bool crate_shown(int16_t n, int x, int top) {
        return region({x + 1, top, x + 20, top + 11}) == crate_image(n, x, top);
    }

    // The speaker while action runs, from its start.
    Sound sound_of(const std::function<void()>& action) {
        pc.host.clear_sound_changes();
        const uint64_t start = pc.host.now_ms();
        action();
        Sound out;
        for (const auto& c : pc.host.sound_changes()) out.push_back({c.at_ms - start, c.hz});
        out.push_back({pc.host.now_ms() - start, 0});
        return out;
    }
    // The same sounds made directly, with the play state the action met.
    Sound expected_sound(const std::function<void()>& sounds) {
        const int16_t o = play_octave, t = play_tempo, l = play_length;
        const char m = play_mode;
        const pc::Screen saved = pc.machine.screen;
        Sound s = sound_of(sounds);
        pc.machine.screen = saved;
        play_octave = o, play_tempo = t, play_length = l, play_mode = m;
        return s;
    }

    // Frames of an animation, cut to r, one at every sound, as a contact sheet
    // in $DEPOT_FRAMES/name.png.
    void film(const char* name, Rect r, const std::function<void()>& action) {
        const char* dir = std::getenv("DEPOT_FRAMES");
        if (!dir) {
            action();
            return;
        }
        int w = 0, h = 0;
        std::vector<std::vector<uint32_t>> frames;
        pc.host.on_sound([&](uint64_t, uint32_t hz) {
            if (hz == 0 || frames.size() >= 400) return;
            auto all = hosts::screen_pixels(pc.machine.screen, &w, &h);
            std::vector<uint32_t> f;
            for (int y = r.y0; y <= r.y1; ++y)
                for (int x = r.x0 * scale_x; x < (r.x1 + 1) * scale_x; ++x)
                    f.push_back(all[y * w + x]);
            frames.push_back(f);
        });
        action();
        pc.host.on_sound(nullptr);
        const int fw = (r.x1 - r.x0 + 1) * scale_x + 2, fh = r.y1 - r.y0 + 3;
        const int per_row = std::max(1, 1200 / fw);
        const int rows = (static_cast<int>(frames.size()) + per_row - 1) / per_row;
        std::vector<uint32_t> sheet(static_cast<size_t>(per_row * fw) * rows * fh, 0x404040);
        for (size_t i = 0; i < frames.size(); ++i) {
            const int ox = static_cast<int>(i % per_row) * fw + 1;
            const int oy = static_cast<int>(i / per_row) * fh + 1;
            for (int y = 0; y < fh - 2; ++y)
                for (int x = 0; x < fw - 2; ++x)
                    sheet[static_cast<size_t>(oy + y) * per_row * fw + ox + x] =
                        frames[i][static_cast<size_t>(y) * (fw - 2) + x];
        }
        std::string error;
        hosts::write_png(std::string(dir) + "/" + name + "-" +
                             testing_support::adapter_name({GetParam(), 0}) + ".png",
                         per_row * fw, rows * fh, sheet, &error);
    }

    TestPc pc;
    size_t buffers_before = 0;
};

// What the crane sounds when a move is not allowed, and when it is redrawn
// with its jaws at drop.
inline void bump_sound() {
    for (int i = 0; i < 3; ++i) play_macro("mfl64n35n37p48");
}
inline void redraw_sound(int drop) {
    play_macro("mbl64n22n23");
    tone(static_cast<uint16_t>(40 * drop + 1200), 2);
}

}  // namespace testing_support
