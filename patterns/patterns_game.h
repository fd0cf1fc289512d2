// The PATTERNS game: a row of objects repeats a short pattern and the child
// moves a blinking box to the candidate that comes next. The game climbs and
// drops between four levels by how the child is doing; its DIFFICULTY option
// (operation 2..5) caps the level and, at MASTERY, plays line shapes.
#pragma once

#include <cstdint>

constexpr int16_t picture_mode = 0, line_mode = 1;
constexpr int16_t answers_per_game = 15;

// Level L (1..4) draws its template from level_bounds[L - 1] to level_bounds[L].
extern const int16_t level_bounds[5];
// 41 templates of up to eight symbols 1..4 (A..D), 0 after the last.
extern const int16_t pattern_templates[41][8];

// The game's state, for its whole run.
extern int16_t pattern_mode;      // picture_mode or line_mode
extern int16_t level_ceiling;     // highest level allowed, 3 or 4
extern int16_t level;             // current level 1..4
extern int16_t answered;          // 1 + right answers so far
extern int16_t trouble;           // 1 + rows that needed two or more wrong picks
extern int16_t tries_left;        // 1 when a choice starts, one less at each wrong pick
extern int16_t kind_pool;         // the kinds a row draws from: 24, 5 or 30
extern int16_t picks[5];          // [1..4]: the kind of each symbol A..D, in candidate order
extern int16_t pattern_kinds[9];  // [1..8]: the kind at each place of the row
extern int16_t element_count;     // n, the template's length
extern int16_t symbol_count;      // its largest symbol: how many candidates
extern int16_t gap;               // the row's spacing
extern int16_t ask_position;      // the place asked for now
extern int16_t kind_colour[31];   // [1..kind_pool]: raw colours, new for every row
extern int16_t cursor, chosen;    // the candidate under the box, the one picked
extern int16_t choice_spacing, choice_first_x, choice_shift;
extern int16_t box_left, box_right, box_top, box_bottom;  // top and bottom from choice_row_base

// The game's entry from the main loop; returns after the 15th right answer or
// at once with abort_flag set.
void patterns_game();
// Draws the candidates and lets the child pick until the pick is right (or ESC).
void choose_answer();
// Judges picks[chosen] against the place asked for; shift is choice_shift.
void check_choice(int16_t shift);
// The box around the current candidate, two outlines one point apart.
void selection_box(int16_t colour);
// One of four shows over the chosen candidate: slide left, slide right,
// shrink, or the plain box.
void celebrate_choice();
