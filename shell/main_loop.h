// Start-up and the main loop: the program's entry.
#pragma once

#include <cstdint>

extern int16_t current_game;        // 1..4 a game; 7 text menu wanted; 8 picture menu wanted
extern uint16_t saved_shift_flags;  // the BIOS keyboard flag word at start-up

// The program: start-up, then the main cycle; leaves only through exit_program.
[[noreturn]] void miraboo_main();
// Start-up alone (display, saved flags, initial settings).
void start_up();
// Restores the keyboard flag word, closes graphics and ends with status 0.
[[noreturn]] void leave_to_dos();
// NumLock on (on != 0) or off, in the BIOS keyboard flag word.
void set_numlock(int16_t on);
