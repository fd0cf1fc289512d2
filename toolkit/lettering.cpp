// Big lettering: the signs drawn from boxes and macros, the digits and letters
// from their outline macros, then flood-filled.
#include "toolkit/lettering.h"

#include "toolkit/canvas.h"
#include "toolkit/macros.h"

// Lower-left origin of the next glyph; big_glyph moves only glyph_x, so a new line is up to the
// caller.
int16_t glyph_x = 0, glyph_y = 0;
int16_t outline_only = 1;
int16_t glyph_fill_dx = 0;

namespace {

int16_t draw_plus(int16_t x, int16_t y, int16_t outline, int16_t fill) {
    box(x + 9, y - 32, x + 16, y - 5, fill, 1, 0);
    box(x, y - 22, x + 25, y - 15, fill, 1, 0);
    // One closed path goes round both bars: from (x, y - 15) it runs down to y - 5, right to x +
    // 25, up to y - 32 and back to its start.
    pen_to(x, y - 15, outline);
    draw_macro("r9d10r7u10r9u7l9u10l7d10l9d7");
    return 33;
}

int16_t draw_minus(int16_t x, int16_t y, int16_t outline, int16_t fill) {
    // Black over the arms of a plus that may stand in the same place.
    box(x + 9, y - 32, x + 16, y - 23, 0, 1, 0);
    box(x, y - 14, x + 25, y - 5, 0, 1, 0);
    // Drawn last, between the two blacked-out arms, so that only the middle bar remains.
    box(x, y - 22, x + 25, y - 15, fill, 1, outline);
    return 33;
}

int16_t draw_equals(int16_t x, int16_t y, int16_t outline, int16_t fill) {
    box(x, y - 28, x + 25, y - 21, fill, 1, outline);
    box(x, y - 15, x + 25, y - 8, fill, 1, outline);
    return 33;
}

int16_t draw_question(int16_t x, int16_t y, int16_t outline, int16_t fill) {
    draw_macro("br11r2e2u2h2l2g2d2nf2bu9u6e1u1e4u3h3l3g3d2l5u4e1u1e4r1");
    draw_macro("e1r6f1r1f4d1f1d6 g1d1g4d1g1d4l5");
    // The two macros have to close both regions before these fills start; the fills run whatever
    // outline_only says.
    fill_area(x + 12, y - 2, fill, 1, 0, outline);   // the dot
    fill_area(x + 12, y - 12, fill, 1, 0, outline);  // the hook
    return 33;
}

int16_t draw_stop(int16_t x, int16_t y, int16_t outline, int16_t fill) {
    draw_macro("bu2u1e1r3f1d2g1l3h1u1");
    fill_area(x + 3, y - 2, fill, 1, 0, outline);
    return 10;
}

}  // namespace

void big_glyph(char ch, int16_t outline, int16_t fill) {
    glyph_fill_dx = 0;
    pen_x = glyph_x;
    pen_y = glyph_y;
    pen_colour = outline;
    set_colour(outline);

    // As unsigned, a negative char becomes 128 or more and is turned away with glyph_x unchanged.
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 32 || c > 126) return;
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');

    const int16_t x = glyph_x, y = glyph_y;
    int16_t advance = 0;
    switch (c) {
        case ' ':
            advance = 23;
            break;
        case '+':
            advance = draw_plus(x, y, outline, fill);
            break;
        case '-':
            advance = draw_minus(x, y, outline, fill);
            break;
        case '=':
            advance = draw_equals(x, y, outline, fill);
            break;
        case '?':
            advance = draw_question(x, y, outline, fill);
            break;
        case '.':
            advance = draw_stop(x, y, outline, fill);
            break;
        default: {
            const GlyphShape* shape = glyph_shape(static_cast<char>(c));
            // A character without an outline, such as a comma, takes no width.
            if (!shape) return;
            for (const char* macro : shape->macros)
                if (macro) draw_macro(macro);
            // The seed sits 16 above the baseline, and the fill stops at the outline colour, so
            // the macros have to be drawn first.
            if (!outline_only)
                fill_area(x + shape->seed_x + glyph_fill_dx, y - 16, fill, 1, 0, outline);
            advance = shape->advance;
        }
    }
    glyph_x = static_cast<int16_t>(x + advance);
}

// glyph_x carries over, so a second call goes on where the first stopped; the text 10 moves it by
// 18 + 27 = 45.
void big_text(const char* text, int16_t outline, int16_t fill) {
    for (const char* p = text; *p; ++p) big_glyph(*p, outline, fill);
}
