// The picture menu: eight framed pictures in two columns of four rows and an
// arrow that slides down between them, pointing left and right on alternate
// passes; a key chooses the picture it points at.
#pragma once

#include <cstdint>

extern int16_t arrow_direction;  // 0 pointing left, 1 pointing right
extern void* arrow_buffer;       // the arrow's image with a two-row margin above

// Returns 1..4 (the game of the chosen picture, with operation set to its
// operation) or 7 when Alt-M asks for the text menu.
int16_t picture_menu();
// The whole menu screen: frames, labels, pictures and footer.
void draw_picture_menu_screen();
// Draws the arrow with its top at y (turning it first when key is the
// opposite arrow key) and saves it into arrow_buffer.
void draw_arrow(int16_t x, int16_t y, int16_t key);
// Writes text downwards from (x, y), one character every 8 units.
void vertical_text(const char* text, int16_t x, int16_t y, int16_t colour);
