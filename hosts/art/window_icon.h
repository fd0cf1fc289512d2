// The program's icon for its window, made at build time by make_art.
#pragma once

#include <cstdint>

namespace art {

// window_icon_size x window_icon_size pixels, 0xAARRGGBB row by row.
extern const int window_icon_size;
extern const uint32_t window_icon_argb[];

}  // namespace art
