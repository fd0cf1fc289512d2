// The program's icon: the bee of the counting objects, drawn by the game on a
// simulated EGA, on a transparent background, square as the screen shows it;
// at the smallest sizes drawn pixel by pixel instead (pixel_icon.h).
#pragma once

#include "hosts/art/argb_image.h"

namespace art {

// The icon, size x size pixels: at the sizes pixel_icon draws for, that
// pixel map; at any other, the bee as the screen shows it, scaled smoothly.
ArgbImage draw_icon(int size);

// How much taller than wide a device pixel looks on a 4:3 screen of
// width x height pixels (2.4 for 640x200, 1.2 for 320x200).
double pixel_aspect(int width, int height);

}  // namespace art
