// The Tandy 1000's graphics BIOS extension (INT 10h, AH = DDh) on a 320x200
// sixteen-colour screen, and the video BIOS text calls used with it
// (AH = 02h set cursor, 09h write character, 0Dh read pixel).
#pragma once

#include <cstddef>

#include "pc/regs.h"
#include "pc/screen.h"

namespace pc {

class TandyBios {
public:
    explicit TandyBios(Screen& screen) : screen_(screen) {}

    // Whether the ROM has the extension (it answers DEADh to DD80h/BX=0).
    bool answers = true;

    // One INT 10h call. Unknown functions do nothing.
    void int10(Regs& r);

    // Bytes DD15h writes for the rectangle (the program sizes buffers with it).
    static size_t image_size(int x1, int y1, int x2, int y2);

    int drawing_colour() const { return draw_colour_; }
    int text_colour() const { return text_colour_; }

private:
    Screen& screen_;
    int draw_colour_ = 15, text_colour_ = 15;
    int cursor_row_ = 0, cursor_col_ = 0;
};

}  // namespace pc
