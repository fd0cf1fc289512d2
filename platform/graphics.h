// The graphics library for CGA and EGA-class adapters. Coordinates are device
// pixels relative to the viewport; drawing outside it is clipped.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::graphics {

// Driver and result codes.
constexpr int cga = 1, ega = 3;
constexpr int ok = 0;
// Put operations.
constexpr int copy_put = 0, xor_put = 1, or_put = 2, and_put = 3, not_put = 4;

void detect(int* driver, int* mode);  // driver < 0: no graphics hardware
void init(int driver, int mode);
int result();  // of the last init; nonzero is a failure
const char* error_text(int code);
void set_mode(int mode);  // CGA: the palette; clears the screen
void close();
int max_x();
int max_y();

void set_viewport(int x1, int y1, int x2, int y2, bool clip);
void set_colour(int colour);
void set_fill_style(int pattern, int colour);
void set_line_width(int width);  // 1 or 3

void put_pixel(int x, int y, int colour);
int get_pixel(int x, int y);
void line(int x1, int y1, int x2, int y2);
void rectangle(int x1, int y1, int x2, int y2);
void bar(int x1, int y1, int x2, int y2);
void flood_fill(int x, int y, int border);
void ellipse(int x, int y, int start_deg, int end_deg, int x_radius, int y_radius);
void out_text(int x, int y, const char* text);
int text_height();

size_t image_size(int x1, int y1, int x2, int y2);
void get_image(int x1, int y1, int x2, int y2, void* buffer);  // null: nothing
void put_image(int x, int y, const void* buffer, int op);      // null: nothing

}  // namespace platform::graphics
