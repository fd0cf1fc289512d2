// The text menu: the parent's cascade of small option windows, the game
// first and then that game's options, each chosen with a check mark (or, for
// the highest number, typed).
#pragma once

#include <cstdint>

// The 29 texts of the windows, numbered from 1 (entry 0 is unused). A
// window's title is entry t and its lines are entries t + 1 to t + d; entry
// 29 is set by each window to the validity note of its game.
constexpr int OPTION_ENTRIES = 29;
extern const char* option_text[OPTION_ENTRIES + 1];

// On a CGA, the windows drawn in the current pass (they take colours 1, 2, 3, 1, ...).
extern int16_t cga_window_count;

// Returns 8 (back to the picture menu, on Alt-M) or -g to start game g (1..4)
// with the options just set in game_settings. current_game is 0 meanwhile.
int16_t text_menu();

// One window with title entry t and d lines, below and right of the previous
// window (row R and column C each grow by 2 and 7 first). Returns the chosen
// line 1..d, or in the HIGHEST NUMBER window the number typed (1 when none);
// on Alt-M or F2 returns 8 or 9 and sets status to it. game 1 gives the
// validity note "(6 to 10 valid)", any other "(6 to 99 valid)".
int16_t option_window(int16_t game, int16_t t, int16_t& status, int16_t& R, int16_t& C,
                      int16_t colour, int16_t d, int16_t help_context, int16_t help_pages);
