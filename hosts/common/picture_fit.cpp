/*
 * Computes where the 4:3 picture sits in a window and how large the window starts. It uses
 * whole-number arithmetic throughout, with lower limits that keep sizes and factors from reaching
 * zero.
 */
#include "hosts/common/picture_fit.h"

#include <algorithm>

namespace hosts {

namespace {
int ceil_div(int a, int b) {
    return (a + b - 1) / b;
}
}  // namespace

PictureFit fit_picture(int window_width, int window_height, int screen_width, int screen_height) {
    PictureFit fit;
    if (window_width <= 0 || window_height <= 0) return fit;
    // The window is 4:3 or narrower, so its width is the limit. A 1920x1080 window takes the other
    // branch: height 1080, width 1440, x 240.
    if (window_width * 3 <= window_height * 4) {
        fit.width = window_width;
        fit.height = std::max(1, (window_width * 3 + 2) / 4);
    } else {
        fit.height = window_height;
        fit.width = std::max(1, (window_height * 4 + 1) / 3);
    }
    fit.x = (window_width - fit.width) / 2;
    fit.y = (window_height - fit.height) / 2;
    if (screen_width > 0 && screen_height > 0) {
        // Rounded up, so the enlarged image is never smaller than the picture: 1440x1080 from
        // 320x200 gives factors 5 and 6.
        fit.factor_x = std::max(1, ceil_div(fit.width, screen_width));
        fit.factor_y = std::max(1, ceil_div(fit.height, screen_height));
    }
    return fit;
}

int fitting_scale(int display_width, int display_height) {
    int by_width = display_width * 8 / 10 / 320;
    int by_height = display_height * 8 / 10 / 240;
    return std::max(1, std::min(by_width, by_height));
}

WindowSize initial_window_size(int scale, int display_width, int display_height) {
    if (scale > 0) return {min_window_width * scale, min_window_height * scale};
    int units = 2;  // of 320x240: the least size
    // A 1920x1080 display allows 4 units by width and 3 by height, so the window is 960x720.
    if (display_width > 0 && display_height > 0)
        units = std::max(units, fitting_scale(display_width, display_height));
    return {320 * units, 240 * units};
}

}  // namespace hosts
