// What the fuzz targets feed the two macro interpreters, shared with the
// ordinary tests (which run a short deterministic series of random texts
// through the same entries).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "pc/machine.h"
#include "platform/graphics.h"
#include "tests/support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/macros.h"
#include "toolkit/sound.h"

namespace fuzz_entries {

// A started machine whose viewport leaves a margin of the screen, so that a
// stroke escaping the clip shows as a pixel in the margin.
struct MacroMachine {
    static constexpr int margin = 8;

    explicit MacroMachine(pc::Adapter adapter) : pc(testing_support::adapter_config(adapter)) {
        display_init();
        if (!ext_mode)
            platform::graphics::set_viewport(margin, margin, device_max_x - margin,
                                             device_max_y - margin, true);
    }
    testing_support::TestPc pc;
};

// The bytes as a NUL-terminated text (a NUL inside ends it early, as in C).
inline std::string as_text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size).c_str();
}

inline void draw_macro_bytes(MacroMachine&, const uint8_t* data, size_t size) {
    const std::string text = as_text(data, size);
    pen_x = 150;
    pen_y = 90;
    pen_colour = 15;
    set_colour(pen_colour);
    draw_macro(text.c_str());
}

// The margin around the viewport is still blank (it is only drawn on when a
// stroke escapes the clip).
inline bool outside_viewport_blank(const MacroMachine& m) {
    const pc::Screen& s = m.pc.machine.screen;
    const int w = s.width(), h = s.height(), k = MacroMachine::margin;
    for (int y = 0; y < h; ++y) {
        const bool full_row = y < k || y >= h - k;
        for (int x = 0; x < w; x = (full_row || x < k - 1 || x >= w - k) ? x + 1 : w - k)
            if (s.get(x, y) != 0) return false;
    }
    return true;
}

// Plays the bytes from a fresh play state; returns the virtual milliseconds
// it took. The speaker record is cleared first.
inline uint64_t play_macro_bytes(MacroMachine& m, const uint8_t* data, size_t size,
                                 int16_t sound = 1) {
    const std::string text = as_text(data, size);
    play_octave = 4;
    play_tempo = 120;
    play_length = 1;
    play_mode = 'N';
    sound_on = sound;
    m.pc.host.clear_sound_changes();
    const uint64_t start = m.pc.machine.now_ms();
    play_macro(text.c_str());
    return m.pc.machine.now_ms() - start;
}

// The longest a note can take: length 1 at the slowest tempo, legato.
constexpr uint64_t longest_note_ms = (288 - 32) / 4 * 64;

}  // namespace fuzz_entries
