// The help pages that F1 opens, the exit prompt that ESC opens in a menu, and
// the notice ESC shows when it stops a game.
#pragma once

#include <cstdint>

// Context of the exit prompt; help contexts are below it.
constexpr int16_t EXIT_PROMPT_CONTEXT = 20;

// A framed window over a text block of `lines` rows and `width` columns whose
// first row and left column are `row` and `col`: shows `pages` pages of help
// from `context` on, one per key (ESC closes at once), then puts the screen
// back. With context 20 it is the exit prompt, whose "Y" ends the program.
void help_window(int16_t row, int16_t col, int16_t lines, int16_t width, int16_t context,
                 int16_t pages);
// The exit prompt as the menus' ESC opens it; returns only when the player stays.
void exit_prompt();
// " ROUTINE STOPPED - RETURNING TO MENU  " across the bottom text row between
// x1 and x2; sets abort_flag and waits one second.
void stop_notice(int16_t x1, int16_t x2);

// Line i (1..5) of the help page of a context; null when there is none.
const char* help_line(int16_t context, int16_t i);
