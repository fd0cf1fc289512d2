// The PATTERNS game flow: the banner, then rows until the 15th right answer,
// each row built from a template of the current level, asked, celebrated and
// followed by the level's adjustment.
#include "patterns/patterns_game.h"

#include "equation/banner.h"
#include "equation/equation_game.h"
#include "patterns/pattern_pictures.h"
#include "patterns/patterns_practice.h"
#include "platform/timing.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "toolkit/canvas.h"
#include "toolkit/lettering.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

const int16_t level_bounds[5] = {0, 1, 5, 16, 40};

const int16_t pattern_templates[41][8] = {
    {1, 2, 1, 2},
    {1, 2, 1, 2, 1},
    {1, 2, 1, 2},
    {1, 2, 1, 2, 1},
    {1, 2, 1, 2, 1, 2},
    {1, 2, 1, 2, 1, 2, 1},
    {1, 1, 2, 1, 1},
    {1, 1, 2, 1, 1, 2},
    {1, 1, 2, 1, 1, 2, 1},
    {1, 1, 2, 1, 1, 2, 1, 1},
    {1, 2, 3, 1, 2},
    {1, 2, 3, 1, 2, 3},
    {1, 2, 3, 1, 2, 3, 1},
    {1, 2, 3, 1, 2, 3, 1, 2},
    {1, 2, 1, 1, 2, 1, 1, 2},
    {1, 2, 1, 1, 2, 1, 1},
    {1, 2, 1, 1, 2, 1},
    {1, 1, 2, 2, 1, 1},
    {1, 1, 2, 2, 1, 1, 2},
    {1, 1, 2, 2, 1, 1, 2, 2},
    {1, 1, 1, 2, 1, 1, 1, 2},
    {1, 1, 1, 2, 1, 1, 1},
    {1, 1, 1, 2, 1, 1},
    {1, 2, 2, 2, 1, 2},
    {1, 2, 2, 2, 1, 2, 2},
    {1, 2, 2, 2, 1, 2, 2, 2},
    {1, 2, 2, 1, 1, 2, 2, 1},
    {1, 2, 2, 1, 1, 2, 2},
    {1, 2, 2, 1, 1, 2},
    {1, 2, 2, 3, 1, 2},
    {1, 2, 2, 3, 1, 2, 2},
    {1, 2, 2, 3, 1, 2, 2, 3},
    {1, 2, 3, 4, 1, 2},
    {1, 2, 3, 4, 1, 2, 3},
    {1, 2, 3, 4, 1, 2, 3, 4},
    {1, 2, 3, 2, 1, 2},
    {1, 2, 3, 2, 1, 2, 3},
    {1, 2, 3, 2, 1, 2, 3, 2},
    {1, 2, 3, 3, 1, 2},
    {1, 2, 3, 3, 1, 2, 3},
    {1, 2, 3, 3, 1, 2, 3, 3},
};

int16_t pattern_mode = picture_mode;
int16_t level_ceiling = 3, level = 2, answered = 1, trouble = 1, tries_left = 1;
int16_t kind_pool = pattern_kind_count;
int16_t picks[5] = {};
int16_t pattern_kinds[9] = {};
int16_t element_count = 0, symbol_count = 0, gap = 0, ask_position = 0;
int16_t kind_colour[31] = {};

namespace {

int16_t row_number = 0;  // the rows of the game so far, the practice record's count

int16_t at(int v) {
    return static_cast<int16_t>(v);
}

// How far apart line shapes stand at the current level: 36 down to 30, where
// they join into one line.
int16_t line_step() {
    return at(38 - 2 * level);
}

// Draws templates and picks until the row fits across the screen.
void build_row() {
    do {
        const int16_t t = random_between(level_bounds[level - 1], level_bounds[level]);
        if (level == 1 && pattern_mode == picture_mode) kind_pool = plain_figure_count;
        if (pattern_mode == line_mode) kind_pool = line_shape_count;
        for (int16_t i = 1; i <= 4; ++i) {
            bool again = true;
            while (again) {
                picks[i] = random_between(1, kind_pool);
                again = false;
                for (int16_t j = 1; j < i; ++j) again = again || picks[j] == picks[i];
            }
        }
        element_count = 0;
        symbol_count = 0;
        int16_t widths = 0;
        for (int16_t i = 1; i <= 8; ++i) {
            const int16_t symbol = pattern_templates[t][i - 1];
            pattern_kinds[i] = picks[symbol];  // picks[0], never a kind, after the last
            if (symbol == 0) continue;
            ++element_count;
            if (symbol > symbol_count) symbol_count = symbol;
            widths =
                at(widths + (pattern_mode == picture_mode ? object_width[pattern_kinds[i]] : 20));
        }
        gap = at((320 - widths) / (element_count + 1));
    } while (gap <= 0);
}

// The candidates' order: A and B, then A and C, each exchanged half the time.
void shuffle_picks() {
    if (random_between(0, 1) == 0) exchange_values(&picks[1], &picks[2]);
    if (symbol_count > 2 && random_between(0, 1) == 0) exchange_values(&picks[1], &picks[3]);
}

// The row up to the place asked for; returns the x of that place.
int16_t draw_given_part() {
    int16_t x = gap;
    for (int16_t i = 1; i < ask_position; ++i) {
        const int16_t kind = pattern_kinds[i];
        if (pattern_mode == picture_mode) {
            draw_pattern_object(kind, x, object_top[kind]);
            x = at(x + object_width[kind] + gap);
        } else {
            draw_line_shape(x, 56, kind, LIGHTCYAN);
            x = at(x + line_step());
        }
    }
    return x;
}

// Asks for the places of the row in turn; false when ESC stopped the game.
bool ask_row(int16_t x) {
    do {
        if (pattern_mode == line_mode) x = at(x + 10);
        glyph_x = x;
        glyph_y = 75;
        big_glyph('?', YELLOW, YELLOW);
        tell_pattern_asked(row_number);
        choose_answer();
        if (abort_flag) return false;
        box(x, 75, at(x + 22), 35, BLACK, 1, 0);
        play_macro("l32acabcd.");
        const int16_t kind = pattern_kinds[ask_position];
        if (pattern_mode == picture_mode) {
            draw_pattern_object(kind, x, object_top[kind]);
        } else {
            x = at(x - 10);
            draw_line_shape(x, 56, kind, LIGHTCYAN);
            x = at(x + line_step());
            ++ask_position;
        }
        ++answered;
        selection_box(BLACK);
    } while (pattern_mode == line_mode && ask_position <= element_count &&
             answered <= answers_per_game);
    return true;
}

}  // namespace

void patterns_game() {
    answered = 1;
    trouble = 1;
    const int16_t difficulty = operation;
    operation = 4;  // the banner's PATTERNS title and its higher band
    game_banner(0, LIGHTGREEN);
    operation = difficulty;
    level_ceiling = operation < 3 ? 3 : operation;
    pattern_mode = picture_mode;
    if (level_ceiling == 5) {
        pattern_mode = line_mode;
        level_ceiling = 4;
    }
    level = 2;
    row_number = 0;

    for (;;) {
        ++row_number;
        if (level < 1) level = 1;
        if (level > 4) level = 4;
        kind_pool = pattern_kind_count;
        build_row();
        for (int16_t k = 1; k <= kind_pool; ++k) kind_colour[k] = random_object_colour();
        shuffle_picks();
        box(0, 108, 319, 111, LIGHTGREEN, 0, 0);
        ask_position = element_count;
        if (pattern_mode == line_mode && element_count >= 6) ask_position = 6;
        if (!ask_row(draw_given_part())) return;

        platform::delay_ms(700);
        if (pattern_mode == picture_mode) pattern_finale(gap, element_count);
        platform::delay_ms(1000);
        if (answered > answers_per_game) return;

        box(0, 0, 320, 107, BLACK, 1, 0);
        box(0, 112, 320, 190, BLACK, 1, 0);
        if (tries_left < 0) ++trouble;
        level = at(answered / trouble);
        if (level > level_ceiling) level = level_ceiling;
    }
}
