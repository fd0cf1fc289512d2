// Canvas primitives on the logical 320x200 canvas: the pen, boxes, fills,
// saved screen areas and text. They hide which back-end draws.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/display.h"

// The pen: where the last box, fill, pen_to, arc, glyph or macro left off.
extern int16_t pen_x, pen_y, pen_colour;
// On the Tandy back-end, the text colour last set (text is XORed against it).
extern int16_t text_colour_copy;

// Put operations of area_restore.
constexpr int16_t PUT_COPY = 0, PUT_XOR = 1;

void set_colour(int16_t c);
void pen_to(int16_t x, int16_t y, int16_t c);
// fill 0: outline; 1: solid; 13: only the line between the corners.
// border 0: the border takes the box colour. Leaves the pen at (x2, y2).
void box(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour, int16_t fill,
         int16_t border);
void fill_area(int16_t x, int16_t y, int16_t colour, int16_t pattern, int16_t spare,
               int16_t border);

// A heap buffer for the rectangle, or null; the caller frees it with area_free().
void* area_alloc(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// Gives a buffer of area_alloc back to the heap (null: nothing).
void area_free(void* buf);
// The buffers of area_alloc not yet freed, with the timer tick each was taken at.
// They stay listed (and so reachable) when the program ends inside a routine
// that holds one.
struct AreaBufferRecord {
    void* buffer;
    uint32_t taken_tick;
};
std::vector<AreaBufferRecord> area_buffers_live();
void area_save(int16_t x1, int16_t y1, int16_t x2, int16_t y2, void* buf);
void area_restore(int16_t x, int16_t y, void* buf, int16_t op);

// The colour of later text (on the Tandy back-end the extension's own text
// colour, and its copy).
void set_text_colour(int16_t colour);
// Text on the 8x8 grid (1-based row and column) and at device pixels.
void text_cell(int16_t row, int16_t col, const char* text, int16_t colour);
void text_cells(int16_t row, int16_t col, const char* text, int16_t colour);
void text_xy(int16_t x, int16_t y, const char* text);

// Back-end wrappers, device pixels.
void device_bar(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void device_rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void device_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void device_pixel(int16_t x, int16_t y, int16_t colour);
// Line width 1 or 3 on the graphics library (the Tandy back-end draws width 1).
void set_line_width(int16_t width);
