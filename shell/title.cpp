/*
 * Draws the fixed parts of the title once, then repeats a sum animation until input arrives. The
 * loop letters each glyph just ahead of the bulldozer's blade, and push_glyph moves both by saving
 * and restoring screen pixels. The picture itself is thus the state they share: glyph and
 * bulldozer must be on screen before a push, and a completed push leaves the bulldozer where it
 * began.
 */
#include "shell/title.h"

#include <cstdlib>

#include "shell/input.h"
#include "shell/title_band.h"
#include "toolkit/canvas.h"
#include "toolkit/lettering.h"
#include "toolkit/macros.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

const char* const title_credit = "MIRABOO developers, version 2.2";
const char* const notice_left = "A number game for young children,";
const char* const notice_right = "free to share with everyone.";
const char* const notice_short = "Free to share with everyone.";

namespace {

constexpr int16_t title_done = 8;

int16_t at(int v) {
    return static_cast<int16_t>(v);
}

void draw_header() {
    draw_title_band(73);
    glyph_x = 32;
    glyph_y = 48;
    big_text("MIRABOO", WHITE, LIGHTRED);
    pen_to(280, 50, LIGHTGRAY);
    draw_macro("r2nr2d3br5u3f2e2d3");  // the trade-mark sign
}

// Returns the column of the prompt.
int16_t draw_credits() {
    text_cell(8, at(7 * scale_x), title_credit, LIGHTGRAY);
    if (scale_x == 2) {
        set_colour(CYAN);
        text_xy(60, 80, notice_left);
        text_xy(356, 80, notice_right);
        return 13;
    }
    text_cell(11, 2, notice_left, LIGHTCYAN);
    text_cell(12, 8, notice_right, LIGHTCYAN);
    return 5;
}

void draw_bottom_bar(int16_t prompt_column) {
    if (graph_driver != 1) {
        box(20, 179, 300, 196, BLUE, 1, 0);
        box(20, 179, 300, 196, LIGHTGRAY, 0, 0);
        box(21, 180, 299, 195, WHITE, 0, 0);
    } else {
        box(20, 179, 300, 196, 1, 0, 0);
        box(21, 180, 299, 195, 1, 0, 0);
    }
    text_cell(24, prompt_column, "Press SPACEBAR to continue ...     ", LIGHTGRAY);
}

void draw_bulldozer(int16_t a, int16_t b) {
    pen_to(at(a + 6), at(b + 19), LIGHTCYAN);
    draw_macro("l20h2u3e2r20f2d3g2bh2l1h1u1e1r1f1d1g1bl15l1h1u1e1r1f1d1g1");  // track, wheels
    pen_to(at(a - 1), at(b + 15), LIGHTRED);
    draw_macro("nl18d1l18g1nd1nu10g1nu12d1l1nu1bu13u1");  // blade
    pen_to(at(a + 5), at(b + 10), YELLOW);
    draw_macro("nl6u1nl6u1nl6l3nu3u1l1d3l5nu5l3u5l4nu1l4nu4l3d1nr10d1");  // body
    draw_macro("nr10d1nr10d1nr10d1nr10d1nr2d1");
    pen_to(at(a + 1), at(b + 6), LIGHTCYAN);
    draw_macro("nl2u1nl2u1nl2u1nl2h1l1ng2d5");  // driver
    // No pen_to from here on: each part starts where the last macro left the pen, so the order
    // matters.
    set_colour(LIGHTBLUE);
    draw_macro("nr2l1d2l1bu8br3");
    set_colour(LIGHTRED);
    draw_macro("u2l1d1 nr1 nl1d1 ");  // head
    set_colour(YELLOW);
    draw_macro("nr1");
    play_macro("mfl24abcal32cde.");
}

struct SumGlyph {
    const char* text;
    int16_t x;
    int16_t outline, fill;
    int16_t target;
};

}  // namespace

// Saves glyph and bulldozer as one strip and copies it further left each step; the blank columns
// at its right wipe what the previous copy left behind.
int16_t push_glyph(int16_t target) {
    int16_t n = 0;
    uint16_t tick = 10;
    void* image = area_alloc(240, 125, 329, 169);
    area_save(240, 125, 309, 169, image);
    do {
        ++tick;
        if (poll_any() == 9) {
            area_free(image);
            return 9;
        }
        area_restore(at(240 - n), 125, image, PUT_COPY);
        play_macro("MFL64N20P48N33P48");
        tone(tick, 1);
        // The last copy stands short of target: for 100 it is drawn at 110 and n ends at 140. For
        // 70 the single step of 6 makes n 146, 156, 166, 176, with the last copy at 74.
        n = at(n + ((target == 70 && n == 140) ? 6 : 10));
    } while (240 - n > target);

    // Back away: take the bulldozer alone, move it 10 to the right at once,
    // then step it back to its place.
    area_save(at(278 - n), 144, at(318 - n), 164, image);
    area_restore(at(278 - n), 144, image, PUT_XOR);
    area_restore(at(288 - n), 144, image, PUT_COPY);
    // This save takes in the 10 columns just cleared on the left, so each copy to the right erases
    // the bulldozer's old edge.
    area_save(at(278 - n), 144, at(318 - n), 164, image);
    int16_t r = 0;
    do {
        // Undoes the step of 6 at 146, so n returns to tens and ends at 20, the bulldozer's
        // starting place.
        n = at(n - ((target == 70 && n == 146) ? 6 : 10));
        area_restore(at(278 - n), 144, image, PUT_COPY);
        r = poll_any();
        if (r == 9) break;
        ++tick;
        play_macro("MFL64N22P48N37P48");
        tone(tick, 1);
    } while (n > 20);
    area_free(image);
    return r;
}

int16_t title_screen() {
    box(0, 0, 319, 199, BLACK, 1, 0);
    draw_header();
    const int16_t prompt_column = draw_credits();
    flush_keys();
    draw_bottom_bar(prompt_column);
    draw_bulldozer(290, 145);

    // Leftmost target first: a strip passing over a glyph already in place would overwrite it.
    const SumGlyph sum[] = {
        {"2", 246, WHITE, LIGHTBLUE, 70},  {"+", 241, LIGHTRED, LIGHTRED, 100},
        {"2", 246, WHITE, LIGHTBLUE, 130}, {"=", 242, LIGHTRED, LIGHTRED, 160},
        {"?", 248, YELLOW, YELLOW, 190},
    };
    for (;;) {
        for (const SumGlyph& g : sum) {
            glyph_x = g.x;
            glyph_y = 165;
            big_text(g.text, g.outline, g.fill);
            if (push_glyph(g.target) == 9) return title_done;
        }
        for (int i = 0; i < 20; ++i)
            if (poll_any() == 9) return title_done;
        // Stops at 228, short of the blade, so the bulldozer stays for the next round.
        box(68, 130, 228, 167, BLACK, 1, 0);
    }
}
