// The two kinds of object problem: an addition shown as two groups of objects
// in columns, a subtraction as one or two rows, acted out after the answer.
#include "equation/equation.h"
#include "equation/equation_game.h"
#include "platform/timing.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "toolkit/display.h"
#include "toolkit/lettering.h"
#include "toolkit/utils.h"

int16_t random_object_colour() {
    if (graph_driver == 1) return 2;
    int16_t r = random_between(1, 9);
    if (r == 1) return 12;  // LIGHTRED for BLUE
    if (r == 8) return 13;  // LIGHTMAGENTA for DARKGRAY
    return r;
}

namespace {

// Walks the columns of a group: pairs top and bottom, a lone last object in
// the middle. With animate, each object performs, with the pauses between.
int16_t walk_group(int16_t x, int16_t n, bool animate) {
    int16_t columns = half_up(n);
    int16_t remaining = n;
    for (int16_t c = 0; c < columns && remaining > 0; ++c) {
        int16_t cx = static_cast<int16_t>(x + c * 2 * object_step);
        for (int16_t in_column = 0; in_column < 2 && remaining > 0; ++in_column) {
            int16_t y;
            if (in_column == 0 && remaining == 1)
                y = middle_y;
            else
                y = (remaining % 2 == 0) ? top_y : bottom_y;
            if (in_column == 1 && animate) platform::delay_ms(400);
            if (animate)
                animate_object(cx, y);
            else
                draw_object(cx, y);
            --remaining;
        }
        if (animate) platform::delay_ms(500);
    }
    return static_cast<int16_t>(x + columns * 2 * object_step);
}

int16_t row_place(int16_t n, int16_t i) {
    return static_cast<int16_t>(group_left + (row_slots - n) * object_step + i * 2 * object_step);
}

}  // namespace

int16_t draw_group(int16_t x, int16_t n) {
    return walk_group(x, n, false);
}

int16_t animate_group(int16_t x, int16_t n) {
    return walk_group(x, n, true);
}

void addition_problem() {
    int16_t remembered = kind_limit;
    if (top_number - 2 < kind_limit) kind_limit = static_cast<int16_t>(top_number - 2);
    set_up_equation(2, 2, static_cast<int16_t>(kind_limit + 2));

    // Centred in the width the kind's largest sum needs, whatever the cap.
    int16_t total = half_up(static_cast<int16_t>(remembered + 2));
    int16_t start_a = static_cast<int16_t>(
        group_left + (total - half_up(first_number) - half_up(second_number)) * object_step);
    int16_t end_a = draw_group(start_a, first_number);
    glyph_x = static_cast<int16_t>(end_a - plus_offset);
    glyph_y = plus_y;
    big_glyph('+', LIGHTRED, LIGHTRED);
    int16_t start_b = static_cast<int16_t>(end_a + object_step);
    draw_group(start_b, second_number);

    equation_problem();
    if (abort_flag) return;

    // In the form A + ? = C only the added objects perform.
    if (second_number != missing_number) animate_group(start_a, first_number);
    animate_group(start_b, second_number);
}

void draw_row(int16_t y, int16_t& counter, int16_t n) {
    for (int16_t i = 0; i < n; ++i) {
        set_row_offset(counter);
        draw_object(row_place(n, i), y);
        ++counter;
    }
}

void take_away_row(int16_t y, int16_t& counter, int16_t n) {
    // The fish swims off to the right, so the rightmost goes first.
    bool from_right = current_kind == 6;
    for (int16_t i = 0; i < n; ++i) {
        if (counter >= second_number) return;
        set_row_offset(counter);
        take_away_object(row_place(n, from_right ? static_cast<int16_t>(n - 1 - i) : i), y);
        ++counter;
    }
}

void subtraction_problem() {
    int16_t remembered = kind_limit;
    if (top_number - 1 < kind_limit) kind_limit = static_cast<int16_t>(top_number - 1);
    set_up_equation(1, 1, static_cast<int16_t>(kind_limit + 1));

    int16_t first = first_number, second = 0;
    if (!one_row) {
        int16_t per_row = half_up(static_cast<int16_t>(remembered + 1));
        if (first_number > per_row) {
            first = per_row;
            second = static_cast<int16_t>(first_number - per_row);
        }
    }
    int16_t counter = 0;
    draw_row(bottom_y, counter, first);
    if (!one_row) draw_row(top_y, counter, second);

    equation_problem();
    if (abort_flag) return;

    // Exactly B objects go, from the second row first.
    counter = 0;
    if (!one_row) {
        take_away_row(top_y, counter, second);
        if (counter < second_number) take_away_row(bottom_y, counter, first);
    } else {
        take_away_row(bottom_y, counter, first_number);
    }
}
