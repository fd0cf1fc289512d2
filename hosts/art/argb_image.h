// Pictures with transparency, made from the screen: the icon and the
// screenshot the package installs, and the window icon.
#pragma once

#include <cstdint>
#include <vector>

#include "pc/screen.h"

namespace art {

// width x height pixels, 0xAARRGGBB row by row, alpha not premultiplied.
struct ArgbImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The screen's device pixels, opaque, in the colours the adapter shows.
ArgbImage from_screen(const pc::Screen& screen);

// An opaque image from 0xRRGGBB pixels (as a PNG reads back).
ArgbImage from_rgb(int width, int height, const std::vector<uint32_t>& rgb);

// Makes transparent every pixel of colour rgb (0xRRGGBB) that the image's
// border reaches through pixels of that colour: the background around a
// picture, while the same colour enclosed by the picture stays.
void clear_background(ArgbImage& image, uint32_t rgb);

// Lays the image over a background of colour rgb (0xRRGGBB): every pixel
// opaque, each the mix of its colour and the background's by its alpha.
void flatten_onto(ArgbImage& image, uint32_t rgb);

// The smallest rectangle holding every pixel that is not transparent; width 0
// when there is none.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};
Rect opaque_bounds(const ArgbImage& image);

// The source rectangle (x, y, width, height in source pixels, which may reach
// past the image: transparent there) scaled to width x height, each output
// pixel the area-weighted mean of the source pixels under it.
ArgbImage resample(const ArgbImage& source, double x, double y, double source_width,
                   double source_height, int width, int height);

}  // namespace art
