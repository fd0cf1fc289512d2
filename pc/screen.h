// The picture the display adapter shows: a grid of colour indices and the
// mode that says how wide it is and how the indices look.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pc {

enum class ScreenMode {
    text,      // no graphics (before start-up, after close): 80x25 characters, 640x200
    cga320,    // 320x200, 4 colours, CGA palette 0 or 1
    ega640,    // 640x200, 16 colours
    tandy320,  // 320x200, 16 colours
};

// The sixteen standard colours as 0xRRGGBB.
extern const std::array<uint32_t, 16> standard_rgb;

class Screen {
   public:
    static constexpr int max_width = 640;
    static constexpr int max_height = 200;

    // Enters a mode; clears every pixel to 0.
    void set_mode(ScreenMode mode);
    // CGA only: 0 = light green, light red, yellow; 1 = light cyan, light magenta, white.
    void set_cga_palette(int palette);

    ScreenMode mode() const { return mode_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int cga_palette() const { return cga_palette_; }
    // Number of distinct colour indices of the mode (4 or 16).
    int colours() const;

    // Text mode only: writes text at the cursor as the BIOS teletype does, in
    // light grey on black 8x8 cells of 80 columns and 25 rows. "\n" goes to the
    // start of the next row (as the console's text output gives it), "\r" to
    // the start of the row, "\b" one column back, "\t" to the next multiple of
    // eight; a full row wraps, the last row scrolls the screen up. Other codes
    // without a glyph show as blank cells. Entering any mode homes the cursor.
    void write_text(const char* text);
    static constexpr int text_columns = 80, text_rows = 25;

    // Pixel access; out-of-screen reads give 0 and writes are ignored.
    // Colour values are reduced to the mode's range (c & 3 or c & 15).
    uint8_t get(int x, int y) const {
        if (!on_screen(x, y)) return 0;
        return pixels_[static_cast<size_t>(y) * max_width + x];
    }
    void set(int x, int y, uint8_t colour) {
        if (!on_screen(x, y)) return;
        uint8_t& p = pixels_[static_cast<size_t>(y) * max_width + x];
        const uint8_t c = colour & mask_;
        if (p != c) {
            p = c;
            ++version_;
        }
    }
    // count pixels from (x, y) rightwards set to one colour, or to
    // colours[0..count); the part off the screen is ignored.
    void fill_span(int x, int y, int count, uint8_t colour);
    void copy_span(int x, int y, int count, const uint8_t* colours);
    void fill(uint8_t colour);

    // The colour (0xRRGGBB) a pixel's index shows in the current mode and palette.
    uint32_t rgb_of(uint8_t index) const;

    // Bumped by every change, so a host can tell whether to present again.
    uint64_t version() const { return version_; }
    void touch() { ++version_; }

    // A range of rows, top to bottom inclusive (top > bottom: none).
    struct Rows {
        int top = 0, bottom = -1;
        bool empty() const { return top > bottom; }
    };

    const uint8_t* row(int y) const { return &pixels_[static_cast<size_t>(y) * max_width]; }

   private:
    bool on_screen(int x, int y) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(height_);
    }

    void text_new_row();

    ScreenMode mode_ = ScreenMode::text;
    int width_ = 640, height_ = 200;
    int text_row_ = 0, text_column_ = 0;
    int cga_palette_ = 0;
    uint8_t mask_ = 15;  // colours() - 1
    uint64_t version_ = 0;
    std::array<uint8_t, max_width * max_height> pixels_{};
};

}  // namespace pc
