// Screenshots: the screen as a PNG file, one pixel per device pixel, in the
// colours the adapter shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc/screen.h"

namespace hosts {

// Writes an RGB image (rgb holds width*height pixels as 0xRRGGBB, row by row).
// On failure returns false and sets *error.
bool write_png(const std::string& path, int width, int height, const std::vector<uint32_t>& rgb,
               std::string* error);

// The same with transparency: argb holds 0xAARRGGBB pixels, alpha not premultiplied.
bool write_argb_png(const std::string& path, int width, int height,
                    const std::vector<uint32_t>& argb, std::string* error);

// The screen as RGB pixels: width*height of its mode (text mode: the 640x200
// picture of its 80x25 characters).
std::vector<uint32_t> screen_pixels(const pc::Screen& screen, int* width, int* height);

// screen_pixels, written with write_png.
bool write_screen_png(const pc::Screen& screen, const std::string& path, std::string* error);

// Reads a PNG back as RGB pixels (for checks and tools). False and *error on failure.
bool read_png(const std::string& path, int* width, int* height, std::vector<uint32_t>* rgb,
              std::string* error);

}  // namespace hosts
