#include "shell/who_is_playing.h"

#include <algorithm>
#include <cstring>

#include "shell/input.h"
#include "shell/title_band.h"
#include "toolkit/canvas.h"
#include "toolkit/lettering.h"
#include "toolkit/macros.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace {

int16_t at(int v) {
    return static_cast<int16_t>(v);
}

// Columns of the 40-column grid: the digit, the name; the mark stands left of the digit.
constexpr int16_t digit_column = 9, name_column = 11;

void draw_header() {
    draw_title_band(51);
    glyph_x = 24;
    glyph_y = 43;
    big_text("WHO PLAYS?", WHITE, LIGHTRED);
}

struct FooterPart {
    int16_t colour;
    const char* text;
};

// One row of texts side by side from column col.
void footer(int16_t col, const FooterPart* parts, int count) {
    for (int i = 0; i < count; ++i) {
        text_cell(25, col, parts[i].text, parts[i].colour);
        col = at(col + static_cast<int>(std::strlen(parts[i].text)));
    }
}

void draw_footer() {
    if (scale_x == 1) {
        const FooterPart parts[] = {
            {YELLOW, "NUMBER"},   {LIGHTCYAN, ", or "}, {YELLOW, "ARROWS"},
            {LIGHTCYAN, " and "}, {YELLOW, "SPACE"},
        };
        footer(6, parts, 5);
        return;
    }
    scale_x = 1;  // the 80-column grid
    const FooterPart parts[] = {
        {LIGHTCYAN, "Who is playing? Key your "},
        {WHITE, "NUMBER"},
        {LIGHTCYAN, ", or the "},
        {WHITE, "ARROWS"},
        {LIGHTCYAN, " and the "},
        {WHITE, "SPACEBAR"},
    };
    footer(8, parts, 6);
    scale_x = 2;
}

// The name of a line, lit when the line is marked, on cells wiped first.
void draw_name(int16_t row, const std::string& name, bool marked) {
    const int16_t top = at(8 * (row - 1));
    box(at(8 * (name_column - 1)), top, at(8 * (name_column - 1 + 20) - 1), at(top + 7), BLACK, 1,
        0);
    text_cell(row, name_column, name.substr(0, 20).c_str(), marked ? WHITE : LIGHTCYAN);
}

// The mark: a small arrow pointing at the digit, in the cell row's middle.
void draw_mark(int16_t row, bool shown) {
    const int16_t top = at(8 * (row - 1));
    const int16_t tip_x = at(8 * (digit_column - 1) - 5), tip_y = at(top + 3);
    box(at(tip_x - 11), top, tip_x, at(top + 7), BLACK, 1, 0);
    if (!shown) return;
    pen_to(tip_x, tip_y, WHITE);
    draw_macro("h3d2l7d2r7d2e3");
    fill_area(at(tip_x - 2), tip_y, BROWN, 1, 0, WHITE);
}

void mark(const std::vector<std::string>& names, int16_t count, int16_t i, bool marked) {
    const int16_t row = who_is_playing_row(i, count);
    draw_mark(row, marked);
    draw_name(row, names[static_cast<size_t>(i)], marked);
}

}  // namespace

int16_t who_is_playing_row(int16_t i, int16_t count) {
    // Centred in rows 8 to 24, every other row.
    return at(17 - count + 2 * i);
}

int16_t who_is_playing(const std::vector<std::string>& names) {
    const int16_t count =
        at(std::min<size_t>(names.size(), static_cast<size_t>(who_is_playing_max_names)));
    box(0, 0, 319, 199, BLACK, 1, 0);
    draw_header();
    for (int16_t i = 0; i < count; ++i) {
        const char digit[2] = {static_cast<char>('1' + i), 0};
        text_cell(who_is_playing_row(i, count), digit_column, digit, YELLOW);
        mark(names, count, i, i == 0);
    }
    draw_footer();
    flush_keys();

    // The stick's place now is its rest place here.
    int16_t buttons, x, y;
    const bool port = read_joystick(buttons, x, y) != 0;
    if (port) {
        joy_centre_x = x;
        joy_centre_y = y;
    }
    int16_t stick = port ? stick_code() : 0;  // held already: not a push

    int16_t marked = 0;
    for (;;) {
        // Without a game port the wait is for a key alone.
        int16_t key = poll_input(port ? 1 : 0, 168, 6, 1, 1);
        bool from_stick = joy_input != 0;
        if (!key && port) {
            key = stick_code();
            from_stick = true;
        }
        if (from_stick) {
            if (key == stick) continue;
            stick = key;
        }
        if (!key) continue;
        const int character = key & 0xFF;
        if (character >= '1' && character < '1' + count) return at(character - '1');
        if (character == ' ' || character == '\r') return marked;
        if (key == KEY_UP || key == KEY_DOWN) {
            mark(names, count, marked, false);
            marked = at((marked + (key == KEY_DOWN ? 1 : count - 1)) % count);
            mark(names, count, marked, true);
            play_macro("MBL64N40");
        }
    }
}
