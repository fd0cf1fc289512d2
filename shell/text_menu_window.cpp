// One option window of the text menu: its frame and lines, then the check
// mark moved over the choices, or the typed highest number.
#include <cstdlib>
#include <cstring>

#include "shell/input.h"
#include "shell/text_menu.h"
#include "toolkit/canvas.h"
#include "toolkit/macros.h"
#include "toolkit/sound.h"

int16_t cga_window_count = 0;

namespace {

constexpr int16_t status_menu = 8, status_restart = 9;
constexpr int16_t format_title = 21, number_title = 26;
constexpr int16_t KEY_BACKSPACE = 0x0E08;

int16_t at(int v) {
    return static_cast<int16_t>(v);
}

// The two images of the check-mark cell: with the tick, and empty.
struct TickCell {
    void* tick;
    void* empty;
    ~TickCell() {
        area_free(tick);
        area_free(empty);
    }
};

void draw_window(int16_t t, int16_t R, int16_t C, int16_t c, int16_t d) {
    const int16_t L = at(std::strlen(option_text[t]) - 1);
    box(at(8 * (C - 2)), at(8 * (R - 2)), at(8 * (C + L + 2)), at(8 * R + 16 * d + 8), BLACK, 1, 0);
    box(at(8 * (C - 2) + 1), at(8 * (R - 2) + 1), at(8 * (C + L + 2) - 1), at(8 * R + 16 * d + 7),
        c, 1, 0);
    box(at(8 * (C - 2) + 4), at(8 * (R - 2) + 4), at(8 * (C + L + 2) - 4), at(8 * R + 16 * d + 4),
        BLACK, 0, 0);
    text_cells(R, C, option_text[t], BLACK);
    for (int16_t k = 1; k <= d; ++k) {
        const int16_t e = at(t + k), r = at(R + 2 * k);
        const int16_t x0 = at(8 * C), y0 = at(8 * r);
        if (e <= 22) box(at(x0 - 8), at(y0 - 9), x0, at(y0 - 1), BLACK, 0, 0);
        // The box of the second format choice stands between its two lines.
        if (e == 24) box(at(x0 - 8), at(y0 - 1), x0, at(y0 + 7), BLACK, 0, 0);
        text_cells(r, (e >= 27) ? C : at(C + 3), option_text[e], BLACK);
    }
}

// The choosing loop: the tick moves over the d choices; returns the choice,
// or 8 or 9 (with status set) on Alt-M or F2.
int16_t choose(TickCell& cell, int16_t t, int16_t& status, int16_t R, int16_t x0, int16_t d,
               int16_t help_context, int16_t help_pages) {
    int16_t n = 1;
    for (;;) {
        int16_t yc = at(8 * (R + 2 * n) - 4);
        if (t == format_title && n == 2) yc = at(yc + 24);
        area_restore(at(x0 - 4), at(yc - 12), cell.tick, PUT_COPY);
        const int16_t key = poll_input(0, 168, help_context, help_pages, 1);
        if (key == KEY_ALT_M) return status = status_menu;
        if (key == KEY_F2) return status = status_restart;
        if (key == KEY_ENTER) return n;
        area_restore(at(x0 - 4), at(yc - 12), cell.empty, PUT_COPY);
        const int ch = key & 0xFF;
        if (ch == '8' || key == KEY_UP) --n;
        if (key == KEY_SPACE || ch == '2' || key == KEY_DOWN) ++n;
        if (n < 1) n = d;
        if (n > d) n = 1;
        play_macro("l64n50");
    }
}

// The typing loop of the HIGHEST NUMBER window: up to two digits after
// "TO BE USED: "; returns the number (0 when none), or 8 or 9 as above.
int16_t type_number(int16_t& status, int16_t R, int16_t C, int16_t c, int16_t help_context,
                    int16_t help_pages) {
    int16_t k = 1, v = 0;
    bool cursor_shown = false;
    for (;;) {
        cursor_shown = !cursor_shown;
        text_cell(at(R + 2), at(C + 11 + k), "_", cursor_shown ? LIGHTGRAY : c);
        const int16_t key = poll_input(3, 168, help_context, help_pages, 1);
        if (key == KEY_ALT_M) return status = status_menu;
        if (key == KEY_F2) return status = status_restart;
        const int ch = key & 0xFF;
        if (ch >= '0' && ch <= '9') {
            const int16_t digit = at(ch - '0');
            v = (k == 1) ? digit : at(10 * v + digit);
            box(at(8 * (C + k + 10)), at(8 * (R + 1)), at(8 * (C + k + 11)), at(8 * (R + 2)), c, 1,
                0);
            const char text[2] = {static_cast<char>(ch), 0};
            text_cell(at(R + 2), at(C + 11 + k), text, BLACK);
            ++k;
            if (k > 2) return v;  // two digits end the entry
        } else if ((key == KEY_BACKSPACE || key == KEY_LEFT) && k > 1) {
            --k;
        } else if (key == KEY_ENTER) {
            return v;
        } else if (key != 0) {
            play_macro("l32n32");  // refused
        }
    }
}

}  // namespace

int16_t option_window(int16_t game, int16_t t, int16_t& status, int16_t& R, int16_t& C, int16_t c,
                      int16_t d, int16_t help_context, int16_t help_pages) {
    option_text[29] = (game == 1) ? "(6 to 10 valid)" : "(6 to 99 valid)";
    int16_t check = WHITE;
    if (graph_driver == 1) {
        ++cga_window_count;
        c = cga_window_count > 3 ? 1 : cga_window_count;
        check = c + 1 > 3 ? 1 : at(c + 1);
    }
    status = 0;
    R = at(R + 2);
    C = at(C + 7);
    draw_window(t, R, C, c, d);
    if (t == format_title) d = at(d - 2);

    const int16_t x0 = at(8 * C), yc = at(8 * (R + 2) - 4);
    TickCell cell{area_alloc(at(x0 - 4), at(yc - 12), at(x0 + 8), at(yc + 1)),
                  area_alloc(at(x0 - 4), at(yc - 12), at(x0 + 8), at(yc + 1))};
    area_save(at(x0 - 4), at(yc - 12), at(x0 + 8), at(yc + 1), cell.empty);
    int16_t v = 0, n = 1;
    if (t == number_title) {
        v = type_number(status, R, C, c, help_context, help_pages);
    } else {
        pen_to(at(x0 - 4), yc, check);
        draw_macro("u1nr1u1nr2u1nr3u1nr4u1nr5u1nr6u1nr1u1nr1u1d2br7nl2e1nl1e1nl1e1");
        pen_to(at(x0 - 4), yc, BLACK);
        draw_macro("e11m-9,+5m-2,-4d11");
        area_save(at(x0 - 4), at(yc - 12), at(x0 + 8), at(yc + 1), cell.tick);
        n = choose(cell, t, status, R, x0, d, help_context, help_pages);
    }
    if (status != 0) return status;
    play_macro("l32aca");
    tone(static_cast<uint16_t>((R + 500) * 55), 1);
    return v != 0 ? v : n;
}
