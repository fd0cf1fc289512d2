// The framed window of the help pages and of the exit prompt.
#include <cstdlib>

#include "shell/help.h"
#include "shell/main_loop.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/utils.h"

namespace {

constexpr const char* kFooterOnePage = "Esc=exit";
constexpr const char* kFooterMorePages = "Arrows=more                Esc=exit";

}  // namespace

// Saves the pixels under the window, draws the frame once, then repaints just the text panel for
// each page. The saved area is freed on both ways out.
void help_window(int16_t row, int16_t col, int16_t lines, int16_t width, int16_t context,
                 int16_t pages) {
    const bool prompt = context >= EXIT_PROMPT_CONTEXT;
    int16_t back = WHITE, frame = BLUE;
    if (graph_driver == 1) {
        back = LIGHTGREEN;
        frame = BLACK;
    }
    // As wide in device pixels on a CGA as on an EGA.
    width = static_cast<int16_t>(width / scale_x);

    // Text cells are 8 pixels each way. The F1 window (row 14, col 6, 5 lines, width 33) with
    // scale_x 1 gives X 48, Y 112, Wd 264, Ht 40, hence a frame from (21, 97) to (313, 163).
    const int16_t X = 8 * col, Y = 8 * row, Wd = 8 * width, Ht = 8 * lines;
    const int16_t extra = prompt ? 8 : 0;
    const int16_t left = X - 27, top = Y - 15, right = X + Wd + 1, bottom = Y + Ht + 11;

    void* saved = area_alloc(left, top, right, bottom);
    // Must precede the first box, or the window itself would be saved and restored.
    area_save(left, top, right, bottom, saved);

    box(left, top, right, bottom, back, 1, 0);
    box(left, top, right, bottom, RED, 0, 0);
    box(X - 25, Y - 13, X + Wd - 1, Y + Ht + 9, RED, 0, 0);

    // The yellow panel with a shadowed edge on its left and bottom.
    const int16_t panel_bottom = Y + Ht + extra - 6, shadow_bottom = Y + Ht + extra - 4;
    box(X - 20, Y - 10, X + Wd - 4, panel_bottom, YELLOW, 1, 0);
    box(X - 22, Y - 8, X + Wd - 6, shadow_bottom, YELLOW, 1, 0);
    box(X - 20, Y - 10, X + Wd - 4, panel_bottom, frame, 0, 0);
    box(X - 20, Y - 10, X - 22, Y - 8, frame, 13, 0);
    box(X - 22, Y - 8, X - 22, shadow_bottom, frame, 13, 0);
    box(X - 22, shadow_bottom, X + Wd - 6, shadow_bottom, frame, 13, 0);
    box(X + Wd - 6, shadow_bottom, X + Wd - 4, panel_bottom, frame, 13, 0);

    if (!prompt) {
        if (pages > 1)
            text_cell(row + lines + 1, col - 1, kFooterMorePages, RED);
        else
            text_cell(row + lines + 1, col + 6, kFooterOnePage, RED);
    }

    for (;;) {
        // Wipes one pixel inside the panel's outline, so the previous page's text goes and the
        // frame stays.
        box(X - 19, Y - 9, X + Wd - 5, Y + Ht - 7, YELLOW, 1, 0);
        if (prompt) {
            text_cell(row + 1, col, "RETURN TO DOS", 0);
            text_cell(row + 3, col, " (Y or N)? _", 0);
        } else {
            for (int16_t i = 1; i <= 5; ++i) {
                const char* line = help_line(context, i);
                if (line) text_cell(row + i - 1, col - 1, line, 0);
            }
        }
        // Stepping past 19 cannot turn help into the prompt, because that was decided before the
        // loop.
        ++context;
        const int16_t key = read_key();
        if (prompt && (key == 'Y' || key == 'y')) {
            // Freed here because leave_to_dos does not return, so the release at the end is not
            // reached.
            area_free(saved);
            leave_to_dos();
        }
        // With three pages, two keys turn the page and the third closes the window; ESC closes it
        // on any page.
        if (pages <= 1 || key == 27) break;
        --pages;
    }

    area_restore(left, top, saved, PUT_COPY);
    area_free(saved);
}
