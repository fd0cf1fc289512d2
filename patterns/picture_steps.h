// Drawing steps PATTERNS' own pictures share, taking offsets worked out in
// int so a picture can write them as x + 12 and y + 30.
#pragma once

#include <cstdint>

#include "toolkit/canvas.h"
#include "toolkit/macros.h"

namespace pattern_steps {

inline int16_t at(int v) {
    return static_cast<int16_t>(v);
}
// Strokes drawn from (x, y) in colour.
inline void strokes(int x, int y, int16_t colour, const char* text) {
    pen_to(at(x), at(y), colour);
    draw_macro(text);
}
// A solid fill from (x, y) up to the border colour.
inline void fill(int x, int y, int16_t colour, int16_t border) {
    fill_area(at(x), at(y), colour, 1, 0, border);
}

}  // namespace pattern_steps
