// The numbered crate and the small digits and signs it bears (also used by
// the picture menu and the alarm-clock scene).
#pragma once

#include <cstdint>

// Small glyph codes: 0..9 the digits, then these signs.
constexpr int16_t SMALL_MINUS = 10, SMALL_PLUS = 11, SMALL_EQUALS = 12;

// A crate at (glyph_x, glyph_y) bearing n (0..99, or -1, -2, -3 for minus,
// plus, equals); its outline spans glyph_x + 1 to + 20 and glyph_y + 1 to + 12.
void draw_crate(int16_t n);
// n in small glyphs on the base line y: a sign (n < 0: glyph -n + 9) or a
// single digit at x + 3, two digits at x and x + 8.
void draw_number(int16_t n, int16_t x, int16_t y, int16_t colour);
// One small glyph, about 6 wide and 7 high, drawn upward from (x, y).
void draw_small_glyph(int16_t code, int16_t x, int16_t y, int16_t colour);
