// The text menu: header, footer and the passes of option windows.
#include "shell/text_menu.h"

#include "shell/main_loop.h"
#include "shell/settings.h"
#include "shell/title.h"
#include "toolkit/canvas.h"
#include "toolkit/macros.h"
#include "toolkit/sound.h"

namespace {

constexpr int16_t status_menu = 8, status_restart = 9;
// Same number as status_menu but a separate meaning: it is what text_menu returns, and being
// positive it cannot be mistaken for a game, which is returned as -1 to -4.
constexpr int16_t picture_menu_wanted = 8;

struct FooterPart {
    int16_t column;
    int16_t colour;
    const char* text;
};

void draw_header() {
    const int16_t frame = graph_driver == 1 ? LIGHTGREEN : LIGHTBLUE;
    play_macro("l64n1");
    box(0, 2, 319, 26, frame, 0, 0);
    box(1, 3, 318, 25, BLACK, 1, 0);
    box(1, 3, 318, 25, frame, 0, 0);
    if (scale_x == 2) {
        set_colour(WHITE);
        text_xy(120, 7, "M I R A B O O  -  version 2.2");
        set_colour(LIGHTCYAN);
        // text_xy counts in pixels while box and pen_to use the 320-unit grid, so 356 here is 178
        // on that grid.
        text_xy(60, 16, notice_left);
        text_xy(356, 16, notice_right);
        pen_to(180, 11, LIGHTGRAY);
    } else {
        text_cell(2, 2, "M I R A B O O  v2.2", WHITE);
        text_cell(3, 2, notice_short, LIGHTCYAN);
        pen_to(248, 11, LIGHTGREEN);
    }
    draw_macro("r2nr2d3br5u3f2e2d3");  // the trade-mark sign
}

void draw_footer() {
    if (scale_x == 1) {
        const FooterPart parts[] = {
            {2, LIGHTGREEN, "Key "},           {6, YELLOW, "F1"},
            {9, LIGHTGREEN, "for Help,  Key"}, {24, YELLOW, "F2"},
            {27, LIGHTGREEN, "to Start Over"},
        };
        for (const FooterPart& p : parts) text_cell(25, p.column, p.text, p.colour);
        return;
    }
    scale_x = 1;  // the 80-column grid
    const FooterPart parts[] = {
        {5, LIGHTCYAN, "Key "},
        {9, WHITE, "ALT M"},
        {14, LIGHTCYAN, " for Alt Menu, "},
        {29, WHITE, "F1"},
        {32, LIGHTCYAN, "for Help, "},
        {42, WHITE, "F2"},
        {45, LIGHTCYAN, "to Start Over, "},
        {60, WHITE, "ESC"},
        {63, LIGHTCYAN, " to EXIT Program"},
    };
    for (const FooterPart& p : parts) text_cell(25, p.column, p.text, p.colour);
    // clear_pass runs next and picks its wording by scale_x, so the value must be back at 2 by
    // then.
    scale_x = 2;
}

void clear_pass() {
    box(0, 32, 319, 154, BLACK, 1, 0);
    box(20, 155, 300, 180, 3, 0, 0);
    box(21, 156, 299, 179, 3, 0, 0);
    // This also wipes what a tall window leaves behind. The action window of game 3 has R = 8 and
    // six lines, so it reaches down to 8 * 8 + 16 * 6 + 8 = 168, into this panel.
    box(22, 157, 298, 178, BLACK, 1, 0);
    if (scale_x == 1) {
        text_cell(21, 5, "SPACEBAR to Advance Checkmark", LIGHTRED);
        text_cell(22, 5, "ENTER key to Select Option", LIGHTRED);
    } else {
        text_cell(21, 5, "Press the SPACEBAR to Advance Checkmark to the Desired Option", LIGHTRED);
        text_cell(22, 5, "Press the ENTER key to Select the Desired Option", LIGHTRED);
    }
}

// The windows of one pass, each stopping the pass when status becomes 8 or 9.
// Returns the game chosen (meaningful only with status 0).
int16_t one_pass(int16_t& status) {
    // option_window adds 2 and 7 before drawing, so the windows of a pass stand at (6, 3), (8,
    // 10), (10, 17) and (12, 24).
    int16_t R = 4, C = -4;
    // Cleared on each pass, as not every game asks for all of them: game 4 leaves top_number at 0,
    // and games 1 and 2 leave joystick at 0.
    joystick = 0;
    eq_format = 0;
    top_number = 0;
    cga_window_count = 0;
    const int16_t g = option_window(1, 1, status, R, C, LIGHTRED, 4, 9, 2);
    // With status set, g is 8 or 9 and not a game, so it must not be used to choose a branch.
    if (status) return g;

    // R and C are captured by reference, so each window continues the cascade from the one before.
    auto window = [&](int16_t t, int16_t d, int16_t colour, int16_t help) {
        return option_window(g, t, status, R, C, colour, d, help, 1);
    };
    // Brings the typed number into range: nothing typed comes back as 1 and becomes 6, and 45
    // becomes 10 in game 1 but stays 45 in game 2. When the window is left by Alt-M or F2,
    // top_number stays 0 and status tells the caller.
    auto highest_number = [&] {
        int16_t v = window(26, 3, YELLOW, 15);
        if (status) return;
        if (g == 1 && v > 10) v = 10;
        if (v < 6) v = 6;
        top_number = v;
    };
    if (g == 1 || g == 2) {
        static const int16_t action[] = {2, 1, 3};
        const int16_t a = window(6, 3, LIGHTCYAN, 11);
        if (status) return g;
        operation = action[a - 1];
        // Four lines are drawn, but option_window lets the tick stop at only two choices, so f is
        // 1 or 2 and eq_format 0 or 1.
        const int16_t f = window(21, 4, LIGHTMAGENTA, 14);
        if (status) return g;
        eq_format = static_cast<int16_t>(f - 1);
        highest_number();
    } else if (g == 3) {
        static const int16_t action[] = {2, 1, 3, 4, 5, 6};
        const int16_t a = window(6, 6, LIGHTCYAN, 11);
        if (status) return g;
        operation = action[a - 1];
        const int16_t j = window(18, 2, LIGHTGRAY, 13);
        if (status) return g;
        joystick = static_cast<int16_t>(j - 1);
        highest_number();
    } else {
        const int16_t level = window(13, 4, LIGHTBLUE, 12);
        if (status) return g;
        // Levels 1 to 4 become operations 2 to 5.
        operation = static_cast<int16_t>(level + 1);
        const int16_t j = window(18, 2, LIGHTGRAY, 13);
        if (status) return g;
        joystick = static_cast<int16_t>(j - 1);
    }
    return g;
}

}  // namespace

int16_t text_menu() {
    box(0, 0, 319, 199, BLACK, 1, 0);
    select_cga_palette(1);
    draw_header();
    current_game = 0;
    draw_footer();
    int16_t status = 0, g = 0;
    // F2 repeats only the windows; the header and footer stay on the screen. Alt-M leaves with the
    // options as far as they were set.
    do {
        clear_pass();
        g = one_pass(status);
    } while (status == status_restart);
    if (status == status_menu) return picture_menu_wanted;
    return static_cast<int16_t>(-g);
}
