/*
 * Draws a crate with its number by way of pen macros: draw_crate paints the box and passes the
 * number to draw_number, which splits it into glyph codes for draw_small_glyph. Pen position and
 * colour are shared globals, and each macro goes on from where the last one stopped. Callers of
 * draw_crate set glyph_x and glyph_y beforehand.
 */
#include "depot/crate.h"

#include "toolkit/canvas.h"
#include "toolkit/lettering.h"
#include "toolkit/macros.h"

namespace {

// Each glyph is up to four strings drawn one after the other.
const char* const small_glyphs[13][4] = {
    {"br1ne4r3e1r1u1nl1u1nl1u1nl1u1l1ng4u1l4g1nr1d1nr1d1nr1d1nr1d1nr1"},
    {"r1nr4", "r2nr1u1nl1u1nl1u1nl1u1nl1u1nl1u1l1g1", "br7bd5"},
    {"ne3r5u1l1bl3l1e2r2e1nh1u1h1nd2l3d1l1"},
    {"bu1r1d1r3nu6e1 nh1 u1h1nl2e1 nh1 u1h1l3d1l1"},
    {"br3", "r2nr1u1nl1u1nl1u1nl1u1nl1u1nl1u1l1g1", "ng3u1nr1g3d1r6"},
    {"bu1r1d1r3e1nl1u1nl1u1nl1h1l4u1nr1u1r5"},
    {"bu1f1r3e1nl1u1nl1h1l4d1nr1d1nr1u3nr1e1nr1e1r2"},
    {"br2nr1u1nr1u1r1e1nl1e1nl1u1nl1u1l5d1r1"},
    {"bu1r1d1r3nu6e1 nh1 u1h1nl2e1 nh1 u1h1l3d1l1", "d1r1d1 nr1 d1l1"},
    {"br1r2e1nl1e1nl1u1nl4u1nl1u1nl1h1l3d1nl1d1nl1"},
    {"br1bu3nr5u1nr5"},
    {"br1bu3nr5u1nr5", "br2bd3nr1u1nr1u3nr1u1nr1"},
    {"bd2", "br1bu3nr5u1nr5", "bl1bd1", "br1bu3nr5u1nr5"},
};

}  // namespace

void draw_small_glyph(int16_t code, int16_t x, int16_t y, int16_t colour) {
    pen_x = x;
    pen_y = y;
    pen_colour = colour;
    set_colour(colour);
    if (code < 0 || code > SMALL_EQUALS) return;
    // Parts a glyph does not use are null and are skipped; the pen runs on from one part to the
    // next.
    for (const char* part : small_glyphs[code])
        if (part) draw_macro(part);
}

void draw_number(int16_t n, int16_t x, int16_t y, int16_t colour) {
    if (n < 0) {
        // -1, -2 and -3 become codes 10, 11 and 12.
        draw_small_glyph(static_cast<int16_t>(-n + 9), static_cast<int16_t>(x + 3), y, colour);
    } else if (n < 10) {
        draw_small_glyph(n, static_cast<int16_t>(x + 3), y, colour);
    } else {
        draw_small_glyph(static_cast<int16_t>(n / 10), x, y, colour);
        draw_small_glyph(static_cast<int16_t>(n % 10), static_cast<int16_t>(x + 8), y, colour);
    }
}

void draw_crate(int16_t n) {
    const int16_t gx = glyph_x, gy = glyph_y;
    const bool cga = graph_driver == 1;
    box(static_cast<int16_t>(gx + 2), static_cast<int16_t>(gy + 2), static_cast<int16_t>(gx + 19),
        static_cast<int16_t>(gy + 11), BROWN, 1, 0);
    // The box leaves the pen at its second corner, gx + 19, gy + 11. One blank step down and right
    // starts the outline at gx + 20, gy + 12, and its strokes go round and back to there.
    draw_macro("bf1");
    set_colour(cga ? LIGHTGREEN : YELLOW);
    draw_macro("u11l5g1l3u1l2d1l3h1l4d11r19");
    draw_number(n, static_cast<int16_t>(gx + 4), static_cast<int16_t>(gy + 10),
                cga ? BLACK : WHITE);
}
