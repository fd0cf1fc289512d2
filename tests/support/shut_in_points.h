// Black points a picture shuts in: in a window of the screen, the black
// device points that no path of black points (stepping left, right, up or
// down, inside the window) joins to the window's edge. A fill of the colour
// around them cannot reach them, so they show as holes in the picture.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "pc/screen.h"

namespace testing_support {

// The shut-in black points of the device window x0..x1, y0..y1 (inclusive,
// clipped to the screen), as (x, y) row by row; empty when there is none.
inline std::vector<std::pair<int, int>> shut_in_black(const pc::Screen& s, int x0, int y0, int x1,
                                                      int y1) {
    if (x0 < 0) x0 = 0;
    if (y0 < 0) y0 = 0;
    if (x1 >= s.width()) x1 = s.width() - 1;
    if (y1 >= s.height()) y1 = s.height() - 1;
    std::vector<std::pair<int, int>> shut;
    if (x1 < x0 || y1 < y0) return shut;
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    std::vector<bool> open(static_cast<size_t>(w * h), false);
    const auto black = [&](int x, int y) { return s.get(x0 + x, y0 + y) == 0; };
    std::vector<std::pair<int, int>> todo;
    const auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const size_t i = static_cast<size_t>(y * w + x);
        if (open[i] || !black(x, y)) return;
        open[i] = true;
        todo.push_back({x, y});
    };
    for (int x = 0; x < w; ++x) reach(x, 0), reach(x, h - 1);
    for (int y = 0; y < h; ++y) reach(0, y), reach(w - 1, y);
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        reach(x + 1, y), reach(x - 1, y), reach(x, y + 1), reach(x, y - 1);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (black(x, y) && !open[static_cast<size_t>(y * w + x)])
                shut.push_back({x0 + x, y0 + y});
    return shut;
}

// The points as "(x, y) (x, y) ...", for a failure message.
inline std::string points_text(const std::vector<std::pair<int, int>>& points) {
    std::string text;
    for (const auto& [x, y] : points)
        text += (text.empty() ? "(" : " (") + std::to_string(x) + ", " + std::to_string(y) + ")";
    return text;
}

}  // namespace testing_support
