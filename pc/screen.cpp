/*
 * Holds the picture as one colour index per pixel, in rows max_width apart even when the mode is
 * only 320 wide. set_mode picks the visible size and the colour mask; the span writers clip to
 * that size, mask what they store and raise version_ only when a pixel really changes. The CGA
 * palette acts only in rgb_of, so switching it leaves the stored indices alone.
 */
#include "pc/screen.h"

#include <algorithm>
#include <cstring>

namespace pc {

const std::array<uint32_t, 16> standard_rgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

void Screen::set_mode(ScreenMode mode) {
    mode_ = mode;
    switch (mode) {
        case ScreenMode::cga320:
        case ScreenMode::tandy320:
            width_ = 320, height_ = 200;
            break;
        case ScreenMode::text:
        case ScreenMode::ega640:
            width_ = 640, height_ = 200;
            break;
    }
    text_row_ = text_column_ = 0;
    // colours() reads mode_, so this must follow its assignment: 4 colours give mask 3, 16 give
    // 15.
    mask_ = static_cast<uint8_t>(colours() - 1);
    pixels_.fill(0);
    touch();
}

void Screen::set_cga_palette(int palette) {
    cga_palette_ = palette & 1;
    touch();
}

int Screen::colours() const {
    switch (mode_) {
        case ScreenMode::cga320:
            return 4;
        case ScreenMode::text:
        case ScreenMode::ega640:
        case ScreenMode::tandy320:
            break;
    }
    return 16;
}

void Screen::fill_span(int x, int y, int count, uint8_t colour) {
    if (y < 0 || y >= height_) return;
    const int from = std::max(x, 0);
    // The sum is taken in 64 bits so that a large count cannot overflow. With x = -5 and count 8,
    // from is 0 and to is 3.
    const int to = static_cast<int>(std::min<int64_t>(int64_t{x} + count, width_));
    if (from >= to) return;
    uint8_t* p = &pixels_[static_cast<size_t>(y) * max_width + from];
    const uint8_t c = colour & mask_;
    const size_t n = static_cast<size_t>(to - from);
    if (std::all_of(p, p + n, [c](uint8_t v) { return v == c; })) return;
    std::memset(p, c, n);
    ++version_;
}

void Screen::copy_span(int x, int y, int count, const uint8_t* colours) {
    if (y < 0 || y >= height_) return;
    const int from = std::max(x, 0);
    const int to = static_cast<int>(std::min<int64_t>(int64_t{x} + count, width_));
    if (from >= to) return;
    uint8_t* p = &pixels_[static_cast<size_t>(y) * max_width + from];
    // Skips the source bytes that fall left of the screen: x = -5 starts reading at colours[5].
    const uint8_t* in = colours + (from - x);
    bool differs = false;
    for (int i = 0; i < to - from; ++i) {
        const uint8_t c = in[i] & mask_;
        differs |= p[i] != c;
        p[i] = c;
    }
    if (differs) ++version_;
}

void Screen::fill(uint8_t colour) {
    const uint8_t c = colour & mask_;
    for (int y = 0; y < height_; ++y)
        std::memset(&pixels_[static_cast<size_t>(y) * max_width], c, static_cast<size_t>(width_));
    touch();
}

uint32_t Screen::rgb_of(uint8_t index) const {
    if (mode_ == ScreenMode::cga320) {
        // CGA palette 0: black, light green, light red, yellow;
        // palette 1: black, light cyan, light magenta, white.
        static constexpr uint8_t pal[2][4] = {{0, 10, 12, 14}, {0, 11, 13, 15}};
        // Index 2 in palette 1 picks entry 13, shown as 0xFF55FF.
        return standard_rgb[pal[cga_palette_][index & 3]];
    }
    return standard_rgb[index & 15];
}

}  // namespace pc
