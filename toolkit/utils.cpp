// Drawing without repeats, parity, and the keyboard helpers.
#include "toolkit/utils.h"

#include "platform/bios.h"
#include "platform/console.h"

int16_t used_flags[40];

// The flags outlast the call and are not cleared here, so they must be zeroed before a new round.
// A result of -1 means nothing was left to draw.
int16_t draw_unused(int16_t n) {
    // Only numbers the table can mark take part.
    if (n > 39) n = 39;
    if (n < 1) return -1;
    int k = random_between(1, n);
    if (used_flags[k] != 0) {
        const int pick = k;
        k = -1;
        // A taken pick moves to the nearest free number above, and only then below: with n = 5 and
        // 3 and 4 used, a pick of 3 gives 5.
        for (int up = pick + 1; up <= n && k < 0; ++up)
            if (used_flags[up] == 0) k = up;
        for (int down = pick - 1; down >= 1 && k < 0; --down)
            if (used_flags[down] == 0) k = down;
        if (k < 0) return -1;
    }
    used_flags[k] = 1;
    return static_cast<int16_t>(k);
}

int16_t is_odd(int16_t v) {
    return static_cast<int16_t>(v % 2);
}

int16_t is_even(int16_t v) {
    return static_cast<int16_t>(v % 2 - 1);
}

void exchange_values(int16_t* a, int16_t* b) {
    const int16_t t = *a;
    *a = *b;
    *b = t;
}

void flush_keys() {
    while (platform::bios_key_waiting()) platform::bios_read_key();
}

int16_t read_key() {
    int c = platform::console_getch();
    // A leading 0 only announces a second code, which is returned alone.
    if (c == 0) c = platform::console_getch();
    return static_cast<int16_t>(c);
}
