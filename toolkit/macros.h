// The drawing-macro language: pictures as texts of pen strokes, such as
// "e10d6r5d8l5d6h10", drawn from the shared pen on the logical canvas.
#pragma once

#include <cstdint>

// Draws the macro from the pen; upper and lower case mean the same. The text
// is only read.
void draw_macro(const char* text);
// Carries out one command of a macro.
void draw_step(int16_t value, char command, bool n_flag, bool b_flag, int16_t x_part);
