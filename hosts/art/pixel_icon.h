// The icon at the small sizes a panel or a menu shows (16, 24 and 32 px),
// where a downscale of the drawn bee would blur: the same bee drawn pixel by
// pixel for each size, in the game's colours. Dark parts are rimmed with
// white and light parts with black, so it reads on light and dark panels.
#pragma once

#include <optional>

#include "hosts/art/argb_image.h"

namespace art {

// The bee drawn for size x size pixels, every pixel either transparent or
// opaque in one of the sixteen standard colours; none when no map is drawn
// for that size.
std::optional<ArgbImage> pixel_icon(int size);

}  // namespace art
