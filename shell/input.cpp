// The input poll and its hot keys.
#include "shell/input.h"

#include "platform/bios.h"
#include "platform/lock.h"
#include "shell/help.h"
#include "shell/settings.h"
#include "toolkit/sound.h"

int16_t abort_flag = 0;
int16_t joy_input = 0;
int16_t joy_present = 0;
int16_t joy_centre_x = 0;
int16_t joy_centre_y = 0;

namespace {

// Waits for a key, up to timeout ticks when timeout is above 0; true when one came.
bool wait_for_key(int16_t timeout) {
    if (timeout <= 0) {
        while (!platform::bios_key_waiting()) {
        }
        return true;
    }
    const uint32_t start = platform::bios_ticks();
    for (;;) {
        // The clock is read before the key test, so a key that is waiting wins even when the time
        // is up.
        const uint32_t now = platform::bios_ticks();
        if (platform::bios_key_waiting()) return true;
        // Unsigned subtraction keeps the elapsed count right across a counter wrap: from
        // 0xFFFFFFFF to 1 is 2 ticks.
        if (static_cast<int32_t>(now - start) >= timeout) return false;
    }
}

}  // namespace

int16_t stick_code() {
    int16_t buttons, x, y;
    read_joystick(buttons, x, y);
    int16_t code = 0;
    if (buttons == 1) code = KEY_ENTER;
    if (buttons == 2) code = KEY_SPACE;
    // With a centre of 100 the quarter is 25: 74 is left, 75 to 125 is rest, 126 is right.
    if (x < joy_centre_x - joy_centre_x / 4) code = KEY_LEFT;
    if (x > joy_centre_x + joy_centre_x / 4) code = KEY_RIGHT;
    if (y < joy_centre_y - joy_centre_y / 4) code = KEY_UP;
    if (y > joy_centre_y + joy_centre_y / 4) code = KEY_DOWN;
    return code;
}

int16_t poll_input(int16_t timeout, int16_t sound_x, int16_t help_context, int16_t help_pages,
                   int16_t esc_mode) {
    joy_input = 0;
    int16_t result = 0;
    if (wait_for_key(timeout)) result = static_cast<int16_t>(platform::bios_read_key());

    if (result == KEY_ALT_S) {
        sound_switch(sound_x);
        result = 0;
    }
    if ((result & 0xFF) == 27) {
        if (esc_mode) {
            // Locked for a child (the host's --lock): no way out from a menu.
            if (!platform::child_lock()) exit_prompt();  // returns only when the player stays
            result = 0;
        } else {
            // result keeps the ESC word, so the caller gets a nonzero key as well as abort_flag.
            stop_notice(0, 319);
        }
    }
    if (result == KEY_F1) {
        help_window(14, 6, 5, 33, help_context, help_pages);
        result = 0;
    }
    if (result == KEY_ALT_J) {
        int16_t buttons, x, y;
        joy_present = read_joystick(buttons, x, y);
        joy_centre_x = x;
        joy_centre_y = y;
        // Set even when no port was found; joy_present then keeps the stick from being read.
        joystick = 1;
        result = 0;
    }
    // A key still in result wins over the stick. A served hot key left 0, so the stick may yet
    // supply the code returned.
    if (joy_present && joystick && result == 0) {
        result = stick_code();
        if (result) joy_input = 1;
    }
    return result;
}

int16_t poll_any() {
    return poll_input(2, 168, 6, 1, 1) ? 9 : 0;
}
