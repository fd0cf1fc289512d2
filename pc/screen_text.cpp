// Text mode's teletype output onto the screen's 8x8 character cells.
#include <cstring>

#include "pc/raster.h"
#include "pc/screen.h"

namespace pc {

namespace {
constexpr int cell = 8;
constexpr uint8_t ink = 7, paper = 0;  // light grey on black
}  // namespace

void Screen::text_new_row() {
    text_column_ = 0;
    if (++text_row_ < text_rows) return;
    text_row_ = text_rows - 1;
    // Moves the lower 24 text rows (192 pixel rows) up by one cell. Source and destination
    // overlap, which memmove allows and memcpy does not.
    std::memmove(pixels_.data(), pixels_.data() + cell * max_width,
                 static_cast<size_t>(max_width) * (max_height - cell));
    std::memset(pixels_.data() + static_cast<size_t>(max_height - cell) * max_width, paper,
                static_cast<size_t>(cell) * max_width);
    touch();
}

void Screen::write_text(const char* text) {
    if (mode_ != ScreenMode::text) return;
    for (const char* p = text; *p; ++p) {
        const auto ch = static_cast<unsigned char>(*p);
        switch (ch) {
            case '\n':
                text_new_row();
                continue;
            case '\r':
                text_column_ = 0;
                continue;
            case '\b':
                if (text_column_ > 0) --text_column_;
                continue;
            case '\t':
                do {
                    // Writes blanks through this same function, so a tab paints cells and can
                    // wrap. From column 8 it runs to 16; from column 78 two blanks wrap to column
                    // 0, which ends the loop.
                    write_text(" ");
                } while (text_column_ % 8 != 0);
                continue;
            case '\a':
                continue;
            default:
                break;
        }
        raster::glyph(*this, raster::whole(*this), text_column_ * cell, text_row_ * cell, ch, ink,
                      raster::GlyphMode::opaque);
        // Wraps as soon as column 79 is filled, so a newline right after a full row moves down
        // once more.
        if (++text_column_ == text_columns) text_new_row();
    }
}

}  // namespace pc
