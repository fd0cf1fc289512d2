// The current game's options, and the settings file that keeps each game's.
#pragma once

#include <cstdint>

// game_settings: the options of the game about to run or running.
extern int16_t operation;   // EQUATION/CONSTRUCT: 1 sub, 2 add, 3 both; DEPOT 1..6; PATTERNS 2..5
extern int16_t joystick;    // nonzero: a joystick is in use
extern int16_t eq_format;   // 0, 1 or 2
extern int16_t top_number;  // the highest number (0: not chosen yet)

// code 1..4: load the stored settings of that game; -1..-4: store the current
// settings as those of game -code.
void settings_sync(int16_t code);
