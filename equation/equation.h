// The equation engine: one addition or subtraction problem drawn across the
// lower part of the screen in big glyphs, its answer read key by key.
#pragma once

#include <cstdint>

extern int16_t problem_type;    // 1 subtraction, 2 addition
extern int16_t first_number;    // A, the left operand
extern int16_t second_number;   // B, the right operand (the objects added or taken away)
extern int16_t missing_number;  // what the child keys in: C, or B in the form A op ? = C
extern int16_t missing_x;       // x of the missing number's place: 265 or 160 (then shifted)
extern int16_t last_draw;       // the previous problem's first draw; 99 at start

// The places of the equation line (logical x) and its base line.
constexpr int16_t EQ_BASE_Y = 175;
constexpr int16_t FIRST_PLACE_X = 55, OPERATOR_X = 106, SECOND_PLACE_X = 160, EQUALS_X = 211,
                  RESULT_PLACE_X = 265;

// Draws the equation line but the missing number; the first draw (the sum for
// addition, the minuend for subtraction) runs lo..hi and never repeats last_draw.
void set_up_equation(int16_t type, int16_t lo, int16_t hi);
// Asks for the missing number (in CONSTRUCT it sets up the equation first).
// Returns when it has been keyed in full, or at once with abort_flag set.
void equation_problem();
// The smallest whole number not below n / 2.
int16_t half_up(int16_t n);
// Where a number starts in the second operand or result place: place_x moved
// left 10 above 9, 5 more above 19, 3 more for 44.
int16_t shifted_place(int16_t place_x, int16_t n);
