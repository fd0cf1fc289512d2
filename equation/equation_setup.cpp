// Making up an equation: the numbers drawn, the line drawn in big glyphs, the
// form chosen (the result or the second operand hidden).
#include "equation/equation.h"
#include "shell/settings.h"
#include "toolkit/canvas.h"
#include "toolkit/lettering.h"
#include "toolkit/utils.h"

int16_t problem_type = 0;
int16_t first_number = 0;
int16_t second_number = 0;
int16_t missing_number = 0;
int16_t missing_x = 0;
int16_t last_draw = 99;

int16_t half_up(int16_t n) {
    return static_cast<int16_t>((n * 10 / 2 + 5) / 10);
}

int16_t shifted_place(int16_t place_x, int16_t n) {
    if (n > 9) place_x -= 10;
    if (n > 19) place_x -= 5;
    if (n == 44) place_x -= 3;
    return place_x;
}

namespace {

void draw_place_number(int16_t x, int16_t n) {
    char digits[8];
    int len = 0;
    if (n >= 10) digits[len++] = static_cast<char>('0' + (n / 10) % 10);
    digits[len++] = static_cast<char>('0' + n % 10);
    digits[len] = 0;
    glyph_x = x;
    glyph_y = EQ_BASE_Y;
    big_text(digits, LIGHTGREEN, LIGHTGREEN);
}

}  // namespace

void set_up_equation(int16_t type, int16_t lo, int16_t hi) {
    // Only ranges the line can show (two digits at most) and the first draw
    // can take twice (it must differ from the previous one); a sum needs two
    // addends of at least 1.
    int16_t least = type == 2 ? 2 : 1;
    if (lo < least) lo = least;
    if (hi > 99) hi = 99;
    if (lo > 98) lo = 98;
    if (hi < lo + 1) hi = static_cast<int16_t>(lo + 1);

    box(20, 135, 104, 180, BLACK, 1, 0);
    box(138, 135, 205, 180, BLACK, 1, 0);
    box(250, 135, 319, 180, BLACK, 1, 0);
    glyph_y = EQ_BASE_Y;
    glyph_x = EQUALS_X;
    big_glyph('=', LIGHTRED, LIGHTRED);
    glyph_x = OPERATOR_X;
    big_glyph(type == 2 ? '+' : '-', LIGHTRED, LIGHTRED);

    int16_t n;
    do {
        n = random_between(lo, hi);
    } while (n == last_draw);
    last_draw = n;

    int16_t a, b, c;
    if (type == 2) {
        c = n;
        do {
            b = random_between(1, static_cast<int16_t>(n - 1));
        } while (n == hi && (b & 1));
        a = static_cast<int16_t>(n - b);
    } else {
        a = n;
        b = random_between(1, a);
        c = static_cast<int16_t>(a - b);
    }

    int16_t first_x = FIRST_PLACE_X;
    if (a > 9) first_x = 43;
    if (a == 44) first_x = 35;
    draw_place_number(first_x, a);

    bool hide_second = false;
    if (eq_format == 1) {
        if (random_between(0, 1) == 0 && c != 0) hide_second = true;
    } else if (eq_format == 2) {
        hide_second = true;
    }

    if (hide_second) {
        draw_place_number(shifted_place(RESULT_PLACE_X, c), c);
        missing_x = SECOND_PLACE_X;
        missing_number = b;
    } else {
        draw_place_number(shifted_place(SECOND_PLACE_X, b), b);
        missing_x = RESULT_PLACE_X;
        missing_number = c;
    }
    first_number = a;
    second_number = b;
}
