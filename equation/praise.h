// The praise screen after a game played to its end: a framed compliment in big
// letters, a tune, and the game's own closing animation.
#pragma once

#include <cstdint>

// game: 1 EQUATION (the fish), 2 CONSTRUCT (the tractor), 4 PATTERNS (the pencil).
void praise_screen(int16_t game);
// A pencil lying with its point to the left, drawn for y = 13.
void draw_lying_pencil(int16_t x, int16_t y);
// The pencil writes letters across the panel until x reaches 200.
void write_with_pencil(int16_t x, int16_t y);

// The pencil's letter shapes: heights of its top edge, up and down in turn, ended by 99.
extern const int16_t pencil_stroke_a[];
extern const int16_t pencil_stroke_b[];
