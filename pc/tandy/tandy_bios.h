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
    // Without it the AH = DDh calls do nothing.
    bool answers = true;

    // One INT 10h call. Unknown functions do nothing. Coordinates in the
    // registers are signed 16-bit screen pixels; drawing clips to the screen.
    void int10(Regs& r);

    // Bytes DD15h writes for the rectangle (the program sizes buffers with it).
    static size_t image_size(int x1, int y1, int x2, int y2);

    int drawing_colour() const { return draw_colour_; }
    int text_colour() const { return text_colour_; }
    int cursor_row() const { return cursor_row_; }
    int cursor_col() const { return cursor_col_; }
    // The last arc centre announced with DD08h and text position set with DD19h.
    int arc_x() const { return arc_x_; }
    int arc_y() const { return arc_y_; }
    int text_x() const { return text_x_; }
    int text_y() const { return text_y_; }

   private:
    void extension(Regs& r);
    void start_up();
    void write_character(const Regs& r);

    Screen& screen_;
    int draw_colour_ = 15, text_colour_ = 15;
    int cursor_row_ = 0, cursor_col_ = 0;
    int arc_x_ = 0, arc_y_ = 0;
    int text_x_ = 0, text_y_ = 0;
};

}  // namespace pc
