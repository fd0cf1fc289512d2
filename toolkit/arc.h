// Arcs and ellipses: the graphics library's ellipse, or on the Tandy
// back-end an integer midpoint tracer with a sine table.
#pragma once

#include <cstdint>

// Centre (x, y) logical, radius the larger radius, angles in radians
// counter-clockwise from 3 o'clock (end 0.0 means a full turn), aspect = y
// radius / x radius. Leaves the pen at the centre.
void arc(int16_t x, int16_t y, int16_t radius, int16_t colour, double start, double end,
         double aspect);

// The tracer (device pixels, whole degrees).
void trace_ellipse(int16_t a, int16_t b, int16_t start, int16_t end, int16_t cx, int16_t cy);
void set_limits(int16_t start, int16_t end);

extern const uint16_t sine_table[91];
extern uint16_t limit_a[9], limit_b[9], limit_c[9], limit_d[9];
