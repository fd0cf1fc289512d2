// Big lettering: digits, letters and signs about 35 units high, outlined and
// flood-filled.
#pragma once

#include <cstdint>

extern int16_t glyph_x, glyph_y;  // left edge and baseline of the next glyph
extern int16_t outline_only;      // nonzero: letters and digits stay unfilled
extern int16_t glyph_fill_dx;

void big_glyph(char ch, int16_t outline, int16_t fill);
void big_text(const char* text, int16_t outline, int16_t fill);
