// The picture menu's screen: eight framed pictures, each row showing what a
// game does, with the game names written downwards beside them.
#include "depot/crate.h"
#include "equation/objects.h"
#include "patterns/crane.h"
#include "shell/picture_menu.h"
#include "toolkit/arc.h"
#include "toolkit/canvas.h"
#include "toolkit/lettering.h"
#include "toolkit/macros.h"

namespace {

int16_t at(int v) {
    return static_cast<int16_t>(v);
}

// The two slanted sides end at (x - 8, y + 26) and (x + 8, y + 26), and the scalloped hem runs 16
// units left to join them. The outline has to be closed before the fill, which starts inside it at
// y + 3.
void draw_umbrella(int16_t x, int16_t y) {
    pen_to(x, y, MAGENTA);
    draw_macro("nm-8,+26m+8,+26h2l1g2nd1h2l2g2nd1h2l1g2");
    fill_area(x, at(y + 3), MAGENTA, 1, 0, MAGENTA);
    pen_to(x, at(y + 25), YELLOW);
    draw_macro("nD8l1d7f3r2e2u2r1d2g1d1l1g1l2h1l1u1h1");  // handle
    pen_to(at(x - 4), at(y + 22), LIGHTGRAY);
    draw_macro("nm+3,-16br3nu3br5m-3,-16");  // folds
}

// The outline returns to its starting point, so the fill stays inside. Its seed, 3 right and 5
// above (x, y), lies in the foot, which spans y - 8 to y - 3.
void draw_digit_one(int16_t x, int16_t y) {
    pen_to(x, at(y - 3), WHITE);
    draw_macro("U5R3U20L3U4e3R5d27R3D5L11");
    fill_area(at(x + 3), at(y - 5), LIGHTBLUE, 1, 0, WHITE);
}

// The macro lifts the pen over the top of the digit (br20), leaving a gap from x + 1 to x + 21.
// The half circle of radius 10 around x + 11 closes it, so the arc must come before the fill.
void draw_digit_two(int16_t x, int16_t y) {
    pen_to(x, at(y - 3), WHITE);
    draw_macro("u5e1u1e13u1e1u2h3l3g3d3l5u2br20d2g1d1g14r15d5l21");
    arc(at(x + 11), at(y - 25), 10, WHITE, 0.0, 3.1, 1.0);
    fill_area(at(x + 2), at(y - 5), LIGHTBLUE, 1, 0, WHITE);
}

// The position goes to big_text through the shared glyph_x and glyph_y, so both are set before the
// call.
void big_sign(const char* sign, int16_t x, int16_t y, int16_t colour) {
    glyph_x = x;
    glyph_y = y;
    big_text(sign, colour, colour);
}

void draw_frames() {
    // Rows are 42 units high and share their edges: 14 to 56, 56 to 98, 98 to 140, 140 to 182.
    for (int i = 0; i < 4; ++i) {
        box(18, at(42 * i + 14), 140, at(42 * i + 56), LIGHTGREEN, 0, 0);
        box(179, at(42 * i + 14), 299, at(42 * i + 56), LIGHTGREEN, 0, 0);
    }
    // The side strips hold the game names. The left one is split at 98, giving two rows to each
    // game; the right one at 140, giving three rows to the upper game and one to the lower.
    box(4, 14, 18, 182, LIGHTGREEN, 0, 0);
    box(6, 16, 16, 96, LIGHTGREEN, 1, 0);
    box(6, 100, 16, 180, LIGHTGREEN, 1, 0);
    box(4, 98, 18, 98, LIGHTGREEN, 13, 0);
    box(299, 14, 315, 182, LIGHTGREEN, 0, 0);
    box(301, 16, 313, 138, LIGHTGREEN, 1, 0);
    box(301, 142, 313, 180, LIGHTGREEN, 1, 0);
    box(299, 140, 315, 140, LIGHTGREEN, 13, 0);
}

void draw_labels() {
    // The Tandy extension writes text in its own text colour.
    if (ext_mode) set_text_colour(BLACK);
    const int16_t shift = scale_x == 1 ? 1 : 0;
    vertical_text("EQUATION", at(9 - shift), 24, BLACK);
    vertical_text("CONSTRUCT", at(9 - shift), 106, BLACK);
    vertical_text("FREIGHT DEPOT", at(306 - shift), 24, BLACK);
    vertical_text("PATT", at(306 - shift), 146, BLACK);
}

void draw_pictures() {
    // Row 1: EQUATION addition, FREIGHT DEPOT addition.
    draw_umbrella(40, 18);
    // Signs and digits stand 2 units above the bottom line of their row: 54, 96, 138 and 180 (179
    // for the question mark).
    big_sign("+", 67, 54, LIGHTRED);
    draw_umbrella(120, 18);
    big_sign("+", 192, 54, LIGHTRED);
    draw_pattern_crane(260, 56, LIGHTRED);
    // Row 2: subtraction in both.
    draw_anchor(41, 67);
    big_sign("-", 67, 96, LIGHTRED);
    draw_anchor(118, 67);
    big_sign("-", 192, 96, LIGHTRED);
    draw_pattern_crane(260, 98, LIGHTRED);
    // Row 3: CONSTRUCT addition, FREIGHT DEPOT place in order.
    draw_digit_one(35, 138);
    big_sign("+", 67, 138, LIGHTRED);
    draw_digit_two(108, 138);
    glyph_y = 127;
    for (int16_t i = 0; i < 3; ++i) {
        glyph_x = at(182 + 22 * i);
        // Set again for each crate, so no crate depends on what the call before it left in
        // glyph_y.
        glyph_y = 127;
        draw_crate(at(i + 1));
    }
    draw_pattern_crane(270, 140, LIGHTRED);
    // Row 4: CONSTRUCT subtraction, PATTERNS.
    draw_digit_two(30, 180);
    big_sign("-", 67, 180, LIGHTRED);
    draw_digit_one(114, 180);
    draw_pencil(185, 144, 0);
    draw_flower_pot(230, 150);
    // The pot's foot, one row below the ground it stands on in EQUATION, falls
    // on the frame's bottom line here: the line goes back over it.
    box(179, 182, 299, 182, LIGHTGREEN, 13, 0);
    draw_pencil(243, 144, 0);
    big_sign("?", 270, 179, YELLOW);
}

// Texts of one footer row: column, colour, text.
struct FooterPart {
    int16_t column;
    int16_t colour;
    const char* text;
};

void footer_row(int16_t row, const FooterPart* parts, int count) {
    // Order matters where texts overlap: in the 40-column footer "=Alt Menu,   " fills columns 9
    // to 21, and "F1" at 20 then goes over its last two blanks.
    for (int i = 0; i < count; ++i) text_cell(row, parts[i].column, parts[i].text, parts[i].colour);
}

void draw_footer() {
    if (scale_x == 1) {
        text_cell(1, 4, "Press SPACEBAR to select PROGRAM", LIGHTRED);
        const FooterPart parts[] = {
            {2, LIGHTGREEN, "[ "},
            {4, YELLOW, "ALT M"},
            {9, LIGHTGREEN, "=Alt Menu,   "},
            {20, YELLOW, "F1"},
            {22, LIGHTGREEN, "=Help,  "},
            {30, YELLOW, "ESC"},
            {33, LIGHTGREEN, "=End ]"},
        };
        footer_row(25, parts, 7);
        return;
    }
    scale_x = 1;  // the 80-column grid
    text_cell(1, 3, "TO SELECT A GAME: ", RED);
    text_cell(1, 21, "Press the SPACEBAR when the arrow points to that PROGRAM", LIGHTRED);
    const FooterPart parts[] = {
        {5, LIGHTCYAN, "Key "},
        {9, WHITE, "ALT M"},
        {14, LIGHTCYAN, " for the Text Menu, "},
        {34, WHITE, "F1"},
        {36, LIGHTCYAN, " if HELP needed, or "},
        {56, WHITE, "ESC"},
        {59, LIGHTCYAN, " to EXIT Program"},
    };
    footer_row(25, parts, 7);
    // Restored because scale_x is shared, and vertical_text multiplies by it. The literal 2 relies
    // on the early return having taken the other case.
    scale_x = 2;
}

}  // namespace

void vertical_text(const char* text, int16_t x, int16_t y, int16_t colour) {
    set_colour(colour);
    // The second byte stays 0, so each character is a complete string of its own.
    char one[2] = {0, 0};
    for (const char* p = text; *p; ++p) {
        one[0] = *p;
        // x and y stay in menu units and are scaled only here; y then moves down by the text
        // height, also in menu units.
        text_xy(at(x * scale_x), at(y * scale_y), one);
        y = at(y + text_height());
    }
}

void draw_picture_menu_screen() {
    select_cga_palette(0);
    box(0, 0, 319, 199, BLACK, 1, 0);
    // The frames come first: their filled side bars would cover the labels.
    draw_frames();
    draw_labels();
    draw_pictures();
    draw_footer();
}
