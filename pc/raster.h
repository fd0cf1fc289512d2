// Drawing on a Screen in device pixels, confined to a clip rectangle: the
// routines both the graphics library and the Tandy extension are built on.
// Coordinates are absolute screen pixels held in 64 bits, so callers can add a
// viewport origin to any int without overflow; nothing ever writes outside the
// clip rectangle or the screen, whatever the arguments.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pc/screen.h"

namespace pc::raster {

using Coord = int64_t;

// Inclusive pixel rectangle. Empty when x1 > x2 or y1 > y2.
struct Clip {
    Coord x1 = 0, y1 = 0, x2 = -1, y2 = -1;

    bool empty() const { return x1 > x2 || y1 > y2; }
    bool contains(Coord x, Coord y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    // The part of this rectangle that lies on the screen.
    Clip on(const Screen& screen) const;
};

// The whole screen (empty in text mode).
Clip whole(const Screen& screen);

// How a saved image combines with the screen.
enum class PutOp { copy, exclusive_or, inclusive_or, logical_and, invert };

// How a glyph is written: `over` sets its pixels and leaves the rest,
// `opaque` also clears the rest of the cell to 0, `exclusive_or` XORs the
// colour into its pixels.
enum class GlyphMode { over, opaque, exclusive_or };

void pixel(Screen& s, const Clip& clip, Coord x, Coord y, int colour);
// Nearest-pixel line, both ends included. Width 3 adds a pixel either side
// across the main direction.
void line(Screen& s, const Clip& clip, Coord x1, Coord y1, Coord x2, Coord y2, int colour,
          int width = 1);
void rectangle(Screen& s, const Clip& clip, Coord x1, Coord y1, Coord x2, Coord y2, int colour,
               int width = 1);
// Filled rectangle, corners in any order.
void bar(Screen& s, const Clip& clip, Coord x1, Coord y1, Coord x2, Coord y2, int colour);
// Fills the 4-connected area of pixels that are not `border` around the seed,
// within the clip rectangle. A seed outside the clip or on the border does nothing.
void flood_fill(Screen& s, const Clip& clip, Coord x, Coord y, int fill, int border);
// Elliptical arc around (cx, cy) with radii in pixels, from start_deg to
// end_deg counter-clockwise from 3 o'clock (y up). A span of 360 degrees or
// more is the whole ellipse; otherwise the angles are taken modulo 360 and a
// start above the end runs through 0. Negative radii draw nothing.
void ellipse(Screen& s, const Clip& clip, Coord cx, Coord cy, Coord start_deg, Coord end_deg,
             Coord x_radius, Coord y_radius, int colour);

// Saved images: a 4-byte header (width and height, 16 bits each, low byte
// first) and one byte per pixel, row by row. A rectangle is saved from its
// top-left corner and at most one screen (640 by 200) in size; pixels off the
// screen save as 0.
size_t image_size(Coord x1, Coord y1, Coord x2, Coord y2);
void get_image(const Screen& s, Coord x1, Coord y1, Coord x2, Coord y2, void* buffer);
void put_image(Screen& s, const Clip& clip, Coord x, Coord y, const void* buffer, PutOp op);

// One character of the 8x8 font with its top-left corner at (x, y).
void glyph(Screen& s, const Clip& clip, Coord x, Coord y, unsigned char ch, int colour,
           GlyphMode mode);

}  // namespace pc::raster
