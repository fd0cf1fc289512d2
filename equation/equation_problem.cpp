// Asking for the missing number: digit by digit, wrong keys counted only when
// they change, the answer shown in outline after the third counted try.
#include "equation/equation.h"
#include "equation/equation_practice.h"
#include "platform/timing.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "toolkit/canvas.h"
#include "toolkit/lettering.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace {

// Clears the place of the digit at glyph_x (and the question mark with it).
void clear_digit_place() {
    box(static_cast<int16_t>(glyph_x - 2), 135, static_cast<int16_t>(glyph_x + 40), 180, BLACK, 1,
        0);
}

void draw_digit(char digit) {
    glyph_y = EQ_BASE_Y;
    big_glyph(digit, LIGHTGREEN, LIGHTGREEN);
}

}  // namespace

void equation_problem() {
    if (current_game == 2) {
        int16_t type = operation == 2 ? 2 : 1;
        if (operation == 3) type = random_between(1, 2);
        problem_type = type;
        // The type doubles as the lowest first draw: a minuend from 1, a sum from 2.
        set_up_equation(type, type, top_number);
    }

    glyph_x = missing_x;
    glyph_y = EQ_BASE_Y;
    big_glyph('?', YELLOW, YELLOW);
    tell_equation_shown();

    char digits[3] = {0, 0, 0};
    int16_t count = 0;
    // Tens come first, as they are keyed: 12 gives '1', '2' and count 2; 7 gives only '7' and
    // count 1.
    if (missing_number > 9) digits[count++] = static_cast<char>('0' + (missing_number / 10) % 10);
    digits[count++] = static_cast<char>('0' + missing_number % 10);
    // Shifted only now, because the question mark and the recorded equation both need the
    // unshifted place.
    missing_x = shifted_place(missing_x, missing_number);
    glyph_x = missing_x;

    // The entry switches outline_only for its own digits, so the exits from the key loop put the
    // caller's value back.
    int16_t saved_outline = outline_only;
    flush_keys();
    if (abort_flag) return;

    bool shown = false;
    for (int16_t i = 0; i < count; ++i) {
        int16_t tries = 0, previous = 0;
        for (;;) {
            int16_t key = poll_input(0, 168, current_game, 1, 0);
            if (abort_flag) {
                outline_only = saved_outline;
                return;
            }
            int16_t ch = static_cast<int16_t>(key & 0xFF);
            tell_digit_keyed(digits, i, count, ch);
            // Keys 5, 5, 6, 5 count as 1, 1, 2, 3 tries; a key whose low byte is 0 does not count
            // as the first one.
            if (ch != previous) {
                ++tries;
                previous = ch;
            }
            if (ch == digits[i]) {
                // Once the outline is shown it stays, and the solid digit is drawn over it.
                if (!shown) clear_digit_place();
                outline_only = 0;
                draw_digit(digits[i]);
                break;
            }
            if (tries > 2 && !shown) {
                clear_digit_place();
                int16_t remembered = glyph_x;
                outline_only = 1;
                draw_digit(digits[i]);
                // At the first of two digits the whole answer is outlined; at the second, the
                // first already stands there in solid.
                if (count == 2 && i == 0) draw_digit(digits[1]);
                outline_only = 0;
                // Back to the digit still awaited, so that the keyed one lands on its outline.
                glyph_x = remembered;
                // Set for the whole number, so a second digit brings no new outline.
                shown = true;
            }
        }
    }

    outline_only = saved_outline;
    if (current_game == 2) {
        tone(static_cast<uint16_t>(random_between(750, 850)), 1);
        tone(static_cast<uint16_t>(random_between(600, 900)), 1);
    }
    platform::delay_ms(500);
}
