// The program's icon: the bee of the counting objects, drawn by the game on a
// simulated EGA, on a transparent background, square as the screen shows it;
// at the smallest sizes drawn pixel by pixel instead (pixel_icon.h). And the
// icon a browser may cut to any shape (a "maskable" icon of the web page).
#pragma once

#include <cstdint>

#include "hosts/art/argb_image.h"

namespace art {

// The icon, size x size pixels: at the sizes pixel_icon draws for, that
// pixel map; at any other, the bee as the screen shows it, scaled smoothly.
ArgbImage draw_icon(int size);

// The share of a maskable icon's side that the circle every shape keeps
// spans, centred: the safe zone.
constexpr double maskable_safe_zone = 0.8;

// The opaque background of the maskable icon: the blue of the game's title
// screen (0xRRGGBB), on which the bee's black wings show.
constexpr uint32_t maskable_background_rgb = 0x0000AA;

// The bee of draw_icon on maskable_background_rgb, scaled smoothly into
// size x size pixels so that it lies wholly within the central circle of
// diameter maskable_safe_zone * size, which it nearly fills; every pixel
// opaque, every pixel outside that circle exactly the background.
ArgbImage draw_maskable_icon(int size);

// How much taller than wide a device pixel looks on a 4:3 screen of
// width x height pixels (2.4 for 640x200, 1.2 for 320x200).
double pixel_aspect(int width, int height);

}  // namespace art
