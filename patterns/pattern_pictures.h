// The pictures of the PATTERNS rows: 24 object kinds for the picture rows
// (five plain figures, nine counting objects of the EQUATION game and ten
// pictures of its own), 30 line shapes for the MASTERY rows, and the short
// show at the end of a picture row.
#pragma once

#include <cstdint>

constexpr int16_t pattern_kind_count = 24;
constexpr int16_t plain_figure_count = 5;  // kinds 1..5, the only ones of level 1
constexpr int16_t line_shape_count = 30;
constexpr int16_t line_shape_width = 30;
// The reference y of the candidate row; candidates stand at object_top + 90.
constexpr int16_t choice_row_base = 120;

// By kind 1..24 (0 unused): the width a row keeps for the kind, and the y
// it is drawn at in the pattern row.
extern const int16_t object_width[pattern_kind_count + 1];
extern const int16_t object_top[pattern_kind_count + 1];

// Kind 1..24 with its left edge near x, y its object_top (row) or object_top
// + 90 (candidates), in its kind_colour. Other kinds draw nothing.
void draw_pattern_object(int16_t kind, int16_t x, int16_t y);
// Shape 1..30 from (x, y) on its base line, two points thick. Other shape
// numbers draw only the pen's two dots.
void draw_line_shape(int16_t x, int16_t y, int16_t shape, int16_t colour);
// After a picture row of n objects set gap apart: the first kind from the left
// that has an animation (6..14) plays it at each of its places.
void pattern_finale(int16_t gap, int16_t n);

// The plain figures, about 36 points square from (x, y). c is a raw colour;
// on a CGA the square and the octagon fill in colour 1, the triangle in 3.
void draw_square(int16_t x, int16_t y, int16_t c);
void draw_circle(int16_t x, int16_t y, int16_t c);
void draw_triangle(int16_t x, int16_t y, int16_t c);
void draw_octagon(int16_t x, int16_t y, int16_t c);
void draw_trapezoid(int16_t x, int16_t y, int16_t c);

// The pictures of PATTERNS' own, each from its own reference (x, y); the row
// sets them at the offsets of the kind table. c is the kind colour, which
// chooses between two colours where a picture has a fixed look.
void draw_light_bulb(int16_t x, int16_t y);
void draw_wheat(int16_t x, int16_t y);
void draw_grapes(int16_t x, int16_t y, int16_t c);
void draw_spade(int16_t x, int16_t y);
void draw_rose(int16_t x, int16_t y, int16_t c);
void draw_fish_hook(int16_t x, int16_t y, int16_t c);
void draw_tin_can(int16_t x, int16_t y, int16_t c);
void draw_spinning_top(int16_t x, int16_t y, int16_t c);
