// A screen for the help window and the prompts built on it: graphics open on
// the adapter of the test, a busy background that shows whatever a window
// leaves behind, and the window's texts read back from the screen.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pc/font8x8.h"
#include "shell/help.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

namespace testing_support {

class HelpScreen : public testing::TestWithParam<pc::Adapter> {
   protected:
   protected:
    HelpScreen() : pc(adapter_config(GetParam())) {
        display_init();
        abort_flag = 0;
        joy_present = 0;
        joystick = 0;
        // A busy background, so that whatever the window leaves behind shows.
        for (int16_t x = 0; x < 320; x += 8)
            box(x, 0, static_cast<int16_t>(x + 7), 199, static_cast<int16_t>((x / 8) % 16), 1, 0);
        for (int16_t y = 3; y < 200; y += 11) box(0, y, 319, y, WHITE, 13, 0);
    }
    ~HelpScreen() override { abort_flag = 0; }
    std::vector<uint8_t> snapshot() const {
        const pc::Screen& s = pc.machine.screen;
        std::vector<uint8_t> v;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) v.push_back(s.get(x, y));
        return v;
    }
    // The text at a 1-based cell (as text_cell places it), read back from the
    // screen: a cell reads as the character whose font pixels, and only those,
    // are in colour ink. '~' marks a cell that matches no character.
    std::string text_at(int row, int col, size_t length, int ink) const {
        const pc::Screen& s = pc.machine.screen;
        std::string out;
        for (size_t k = 0; k < length; ++k) {
            const int x0 = 8 * (col - 1) * scale_x + 8 * static_cast<int>(k), y0 = 8 * (row - 1);
            char found = '~';
            for (int ch = pc::font8x8::first; ch <= pc::font8x8::last && found == '~'; ++ch) {
                const auto& g = pc::font8x8::glyph(static_cast<unsigned char>(ch));
                bool same = true;
                for (int y = 0; y < 8 && same; ++y)
                    for (int x = 0; x < 8 && same; ++x)
                        same = ((g[y] >> (7 - x)) & 1) == (s.get(x0 + x, y0 + y) == ink);
                if (same) found = static_cast<char>(ch);
            }
            out += found;
        }
        return out;
    }
    // The five lines of a page as the window shows them.
    std::vector<std::string> page_on_screen(int16_t context) const {
        std::vector<std::string> lines;
        for (int16_t i = 1; i <= 5; ++i)
            if (const char* line = help_line(context, i))
                lines.push_back(text_at(14 + i - 1, 5, std::strlen(line), 0));
        return lines;
    }
    static std::vector<std::string> page_text(int16_t context) {
        std::vector<std::string> lines;
        for (int16_t i = 1; i <= 5; ++i)
            if (const char* line = help_line(context, i)) lines.push_back(line);
        return lines;
    }
    uint64_t now() { return pc.machine.now_ms(); }
    TestPc pc;
};

}  // namespace testing_support
