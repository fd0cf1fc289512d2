// The input poll: every wait for the player, with the hot keys served on the
// way (Alt-S sound, F1 help, ESC stop or exit, Alt-J joystick) and the stick
// turned into arrow, Space and Enter codes.
#pragma once

#include <cstdint>

// BIOS key words: scan code in the high byte, character in the low.
constexpr int16_t KEY_ENTER = 0x1C0D, KEY_SPACE = 0x3920;
constexpr int16_t KEY_LEFT = 0x4B00, KEY_RIGHT = 0x4D00, KEY_UP = 0x4800, KEY_DOWN = 0x5000;
constexpr int16_t KEY_ESC = 0x011B;  // any word whose character is 27 is ESC
constexpr int16_t KEY_F1 = 0x3B00, KEY_F2 = 0x3C00;
constexpr int16_t KEY_ALT_S = 0x1F00, KEY_ALT_J = 0x2400, KEY_ALT_M = 0x3200;

extern int16_t abort_flag;    // 1 once ESC stopped the running game
extern int16_t joy_input;     // 1 when the last poll's code came from the stick
extern int16_t joy_present;   // the last read_joystick at game start or Alt-J found a port
extern int16_t joy_centre_x;  // stick counts of its rest position
extern int16_t joy_centre_y;

// Waits up to timeout timer ticks (0 or less: no limit) for a key; returns its
// word, or 0 for none or for a hot key that was served. esc_mode 1 (menus):
// ESC asks whether to leave for DOS; 0 (games): ESC stops the game.
int16_t poll_input(int16_t timeout, int16_t sound_x, int16_t help_context, int16_t help_pages,
                   int16_t esc_mode);
// A short poll for the title screen: 9 when anything came, else 0.
int16_t poll_any();
// The stick of the game port as a key, against joy_centre_x and joy_centre_y:
// button 1 gives Enter, button 2 Space, a push past a quarter of the centre
// count an arrow; later rules win, so the vertical axis decides last. 0 for
// none (and always without a game port).
int16_t stick_code();
// Reads stick A of the game port: axis counts 0..255 and the buttons (1 when
// button 1 is down, else 2 when button 2 is). Returns 0 (all three 0) when the
// machine has no game port.
int16_t read_joystick(int16_t& buttons, int16_t& x, int16_t& y);
