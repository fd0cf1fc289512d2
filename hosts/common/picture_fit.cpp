/*
 * Works out in whole pixels where a 4:3 picture sits in a window and how large the window starts.
 * initial_window takes its size from fitting_factor and falls back on largest_4_3 when a known
 * display gives factor 0; fit_picture stands apart and needs only the sizes it is given.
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
    // A window no wider than 4:3 is limited by its width, any other by its height; the +2 and +1
    // round to the nearest pixel. So 1000x600 gives an 800x600 picture at x 100, and a 320x200
    // screen is enlarged 3 by 3.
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
        fit.factor_x = std::max(1, ceil_div(fit.width, screen_width));
        fit.factor_y = std::max(1, ceil_div(fit.height, screen_height));
    }
    return fit;
}

int fitting_factor(int display_width, int display_height) {
    if (display_width <= 0 || display_height <= 0) return 0;
    return std::min(display_width / min_window_width, display_height / min_window_height);
}

WindowSize largest_4_3(int width, int height) {
    const int units = std::max(0, std::min(width / 4, height / 3));
    return {4 * units, 3 * units};
}

InitialWindow initial_window(int scale, int display_width, int display_height) {
    const WindowSize least{min_window_width, min_window_height};
    // A factor of 0 also means a display that is too small, so an unknown size needs its own test.
    const bool known = display_width > 0 && display_height > 0;
    const int factor = fitting_factor(display_width, display_height);
    InitialWindow window;
    window.minimum = least;
    if (!known) {
        const int n = std::max(1, scale);
        window.size = {least.width * n, least.height * n};
        return window;
    }
    if (scale > 0 && scale <= factor) {
        window.size = {least.width * scale, least.height * scale};
        return window;
    }
    if (factor >= 1) {
        window.size = {least.width * factor, least.height * factor};
    } else {
        window.size = largest_4_3(display_width, display_height);
        // The usual minimum would be larger than this display: 600x400 gives 532x399 for both size
        // and minimum.
        window.minimum = window.size;
    }
    if (scale > 0) {
        const std::string used = factor >= 1 ? std::to_string(factor)
                                             : std::to_string(window.size.width) + "x" +
                                                   std::to_string(window.size.height);
        window.note = "miraboo: --scale=" + std::to_string(scale) + " does not fit the screen (" +
                      std::to_string(display_width) + "x" + std::to_string(display_height) +
                      "); using " + used;
    }
    return window;
}

}  // namespace hosts
