// Big lettering: digits, letters and signs about 35 units high, outlined and
// flood-filled.
#pragma once

#include <cstdint>

extern int16_t glyph_x, glyph_y;  // left edge and baseline of the next glyph
extern int16_t outline_only;      // nonzero: letters and digits stay unfilled
extern int16_t glyph_fill_dx;     // extra x offset of a glyph's fill seed

// Draws one character at (glyph_x, glyph_y) and advances glyph_x; characters
// outside the font draw nothing and do not advance. Lower case draws as upper.
void big_glyph(char ch, int16_t outline, int16_t fill);
void big_text(const char* text, int16_t outline, int16_t fill);

// A digit or letter: outline macros drawn in turn from the glyph's start, the x
// of its fill seed (glyph_y - 16 is the seed's y) and the advance.
struct GlyphShape {
    const char* macros[4];  // unused entries are null
    int16_t seed_x;
    int16_t advance;
};
// The shape of '0'..'9' or 'A'..'Z'; null for any other character.
const GlyphShape* glyph_shape(char ch);
