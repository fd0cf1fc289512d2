// Display adapters and colour slots: which back-end draws (the graphics
// library or the Tandy graphics extension), at which device scale, and the
// sixteen colour slots every picture draws with.
#pragma once

#include <cstdint>

extern int16_t ext_mode;      // 1: the Tandy graphics extension draws; 0: the graphics library
extern int16_t graph_driver;  // 1 CGA; 3 EGA class (also on the Tandy back-end)
extern int16_t graph_mode;    // always 0
extern int16_t scale_x;       // device x pixels per logical unit: 2 on EGA, 1 on CGA and Tandy
extern int16_t scale_y;       // always 1
extern int16_t device_max_x, device_max_y;

// Colour slots, named after the sixteen standard colours.
extern int16_t BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY, DARKGRAY, LIGHTBLUE,
    LIGHTGREEN, LIGHTCYAN, LIGHTRED, LIGHTMAGENTA, YELLOW, WHITE;

// Fills the slots, seeds the random generator, picks the back-end and opens
// graphics; prints the error and ends the program (status 1) when it cannot.
void display_init();
// 1 (and ext_mode = 1) when the Tandy graphics extension is present.
int16_t detect_ext();
// Leaves graphics for text mode; only on the way to DOS.
void display_close();

// Thin back-end wrappers: nothing on the Tandy back-end.
void set_fill_style(int16_t pattern, int16_t colour);
void set_text_style();
// 8 on the Tandy back-end, else the library's text height.
int16_t text_height();
// The CGA palette switch (a mode change, which clears the screen); only on a CGA.
void select_cga_palette(int16_t palette);
