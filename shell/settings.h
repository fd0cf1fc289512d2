// The current game's options, and the settings file that keeps each game's.
#pragma once

#include <cstdint>

// game_settings: the options of the game about to run or running.
extern int16_t operation;   // EQUATION/CONSTRUCT: 1 sub, 2 add, 3 both; DEPOT 1..6; PATTERNS 2..5
extern int16_t joystick;    // nonzero: a joystick is in use
extern int16_t eq_format;   // 0: missing number right of "="; 1: on either side
extern int16_t top_number;  // the highest number (0: not chosen yet)

// The settings file, in the current directory: four one-byte values for each
// of the four games, in game order and within a game in the field order above.
inline constexpr const char* settings_file_name = "miraboo.dat";

// code 1..4: load the stored settings of that game; -1..-4: store the current
// settings as those of game -code. A missing or empty file is filled in by a
// store; values the file cannot give a game are replaced by the text menu's
// default for it. Failures are silent.
void settings_sync(int16_t code);
