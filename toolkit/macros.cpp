// The drawing-macro interpreter. Every number is 16-bit: digits, signs and pen
// moves wrap as they would in a 16-bit int, so "R99999" is a (wrapped) move
// like any other and never overflows.
#include "toolkit/macros.h"

#include "toolkit/canvas.h"
#include "toolkit/display.h"

namespace {

int16_t wrap16(int v) {
    return static_cast<int16_t>(v);
}

// Upper case for the ASCII letters only, as the DOS string routines do.
char fold(char ch) {
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}

}  // namespace

// The pen stays in logical units: scaling touches only the ends handed to device_line, so what it
// rounds or wraps never builds up in pen_x and pen_y. 'C' returns early and leaves the pen alone.
void draw_step(int16_t value, char command, bool n_flag, bool b_flag, int16_t x_part) {
    if (command == 'C') {
        pen_colour = value;
        set_colour(value);
        return;
    }
    // Starting dx from x_part is what makes M work: "M5,-3" arrives as x_part 5 and value -3 and
    // goes 5 right and 3 up. U and D keep x_part too; the sideways and diagonal commands overwrite
    // it.
    int16_t dx = x_part, dy = 0;
    switch (command) {
        case 'D':
        case 'M':
            dy = value;
            break;
        case 'U':
            dy = wrap16(-value);
            break;
        case 'L':
            dx = wrap16(-value);
            break;
        case 'R':
            dx = value;
            break;
        case 'E':
            dx = value;
            dy = wrap16(-value);
            break;
        case 'F':
            dx = value;
            dy = value;
            break;
        case 'G':
            dx = wrap16(-value);
            dy = value;
            break;
        case 'H':
            dx = wrap16(-value);
            dy = wrap16(-value);
            break;
        default:
            break;
    }
    int16_t to_x = wrap16(pen_x + dx), to_y = wrap16(pen_y + dy);
    if (!b_flag)
        device_line(wrap16(pen_x * scale_x), wrap16(pen_y * scale_y), wrap16(to_x * scale_x),
                    wrap16(to_y * scale_y));
    if (!n_flag) {
        pen_x = to_x;
        pen_y = to_y;
    }
}

// A number follows its letter, so a command can run only once the next letter turns up.
void draw_macro(const char* text) {
    char letter = 'U';
    int16_t number = 0, sign = 1, x_part = 0;
    bool b_flag = false, n_flag = false, pending = false;

    for (const char* p = text; *p; ++p) {
        const char ch = fold(*p);
        if (ch == ' ') continue;
        const unsigned code = static_cast<unsigned char>(ch);
        // B and N also finish the command before them, then mark the one after. In "BU5NR3" the N
        // runs U5 undrawn and clears its flag; R3 then draws and leaves the pen in place.
        if (code >= 'A' && code <= 127 && pending) {
            draw_step(wrap16(number * sign), letter, n_flag, b_flag, x_part);
            number = 0;
            x_part = 0;
            sign = 1;
            b_flag = n_flag = false;
            pending = false;
        }
        if (ch == '+') {
            // a plus sign changes nothing
        } else if (ch == ',') {
            x_part = wrap16(number * sign);
            number = 0;
            sign = 1;
        } else if (ch == '-') {
            sign = -1;
        } else if (ch >= '0' && ch <= '9') {
            number = wrap16(number * 10 + (ch - '0'));
        } else if (ch == 'B') {
            b_flag = true;
        } else if (ch == 'N') {
            n_flag = true;
        } else {
            letter = ch;
            pending = true;
        }
    }
    // No letter follows the last command, so it runs here. An empty text ends up here too, as U
    // with 0.
    draw_step(wrap16(number * sign), letter, n_flag, b_flag, x_part);
}
