// The EQUATION game: eighteen problems, each with one kind of counting object
// drawn above the equation line and acting the answer out.
#pragma once

#include <cstdint>

// The current problem's object kind (1..9 within problem_type) and colour.
extern int16_t current_kind;
extern int16_t object_colour;
// Layout of the current kind (set before each problem).
extern int16_t kind_limit;   // largest sum - 2 (addition), largest minuend - 1 (subtraction)
extern int16_t object_step;  // half the distance between two columns (or two row places)
extern int16_t group_left;   // x of the first column or row place
extern int16_t plus_offset;  // the big plus sign stands this far left of the end of group A
extern int16_t plus_y;       // base line of the plus sign
extern int16_t top_y, bottom_y, middle_y;  // y of the objects; middle_y also the height offset
extern int16_t row_slots;                  // subtraction: places in the first row
extern int16_t one_row;                    // subtraction: 1 when all objects stand in one row
// The crane kind's picture of its open grab, for the length of one problem.
extern void* object_buffer;

// Entry from the main loop: two passes of nine problems, or until ESC.
void equation_game();
// A colour for a problem's objects: 2 on a CGA, else one of nine colours.
int16_t random_object_colour();

// One problem with the layout of the current kind already set.
void addition_problem();
void subtraction_problem();
// n objects of the current addition kind in columns from x; the result is the
// x one column past the last.
int16_t draw_group(int16_t x, int16_t n);
int16_t animate_group(int16_t x, int16_t n);
// A subtraction row of n objects at y; counter runs on over the rows of a problem.
void draw_row(int16_t y, int16_t& counter, int16_t n);
void take_away_row(int16_t y, int16_t& counter, int16_t n);

// The kinds of both operations: their banner palette, layout, pictures.
int16_t kind_palette(int16_t type, int16_t kind);
// Sets the layout parameters of a kind of problem_type.
void set_kind_layout(int16_t type, int16_t kind);
// The current kind's picture, animation and take-away at (x, y).
void draw_object(int16_t x, int16_t y);
void animate_object(int16_t x, int16_t y);
void take_away_object(int16_t x, int16_t y);
// Kinds 1 and 7 of subtraction stand alternately higher: middle_y from counter.
void set_row_offset(int16_t counter);
