// Reading text back from the screen: a cell reads as the character whose font
// pixels, and only those, are in the ink colour.
#pragma once

#include <string>

#include "pc/font8x8.h"
#include "pc/screen.h"

namespace testing_support {

// length characters from device pixel (x0, y0), 8 pixels each; '~' marks a
// cell that matches no character.
inline std::string text_at_device(const pc::Screen& s, int x0, int y0, size_t length, int ink) {
    std::string out;
    for (size_t k = 0; k < length; ++k) {
        const int x = x0 + 8 * static_cast<int>(k);
        char found = '~';
        for (int ch = pc::font8x8::first; ch <= pc::font8x8::last && found == '~'; ++ch) {
            const auto& g = pc::font8x8::glyph(static_cast<unsigned char>(ch));
            bool same = true;
            for (int dy = 0; dy < 8 && same; ++dy)
                for (int dx = 0; dx < 8 && same; ++dx)
                    same = ((g[dy] >> (7 - dx)) & 1) == (s.get(x + dx, y0 + dy) == ink);
            if (same) found = static_cast<char>(ch);
        }
        out += found;
    }
    return out;
}

// The same for a 1-based text cell of a grid whose column step is 8 * column_scale pixels.
inline std::string text_at_cell(const pc::Screen& s, int row, int col, size_t length, int ink,
                                int column_scale) {
    return text_at_device(s, 8 * (col - 1) * column_scale, 8 * (row - 1), length, ink);
}

}  // namespace testing_support
