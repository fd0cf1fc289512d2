/*
 * Turns screen or RGB pixels into images with alpha, and edits, measures and scales them. Both
 * constructors give fully opaque pixels, which clear_background relies on, since it matches the
 * whole 32-bit value including alpha. Clearing leaves alpha 0 around a picture, opaque_bounds then
 * finds what remains, and resample scales a rectangle placed around it. flatten_onto removes the
 * transparency again by mixing in a background.
 */
#include "hosts/art/argb_image.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr uint32_t opaque = 0xFF000000u;

}  // namespace

ArgbImage from_screen(const pc::Screen& screen) {
    ArgbImage image;
    image.width = screen.width();
    image.height = screen.height();
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = screen.row(y);
        for (int x = 0; x < image.width; ++x)
            image.pixels[static_cast<size_t>(y) * image.width + x] = opaque | screen.rgb_of(row[x]);
    }
    return image;
}

ArgbImage from_rgb(int width, int height, const std::vector<uint32_t>& rgb) {
    ArgbImage image{width, height, rgb};
    // The mask drops whatever the top byte held, so a source value cannot disturb the alpha.
    for (uint32_t& p : image.pixels) p = opaque | (p & 0xFFFFFF);
    return image;
}

// A flood fill from all four edges with an explicit stack, so a large background cannot exhaust
// the call stack. Clearing a pixel's alpha also marks it as visited, so each pixel is pushed at
// most once. This needs the top byte of rgb to be 0: with 0xFF there, a visited pixel would still
// match and the loop would not end. Only side neighbours are followed, so the fill does not slip
// through a diagonal gap.
void clear_background(ArgbImage& image, uint32_t rgb) {
    const uint32_t colour = opaque | rgb;
    std::vector<std::pair<int, int>> todo;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
        uint32_t& p = image.pixels[static_cast<size_t>(y) * image.width + x];
        if (p != colour) return;
        p = rgb;  // alpha 0
        todo.push_back({x, y});
    };
    for (int x = 0; x < image.width; ++x) {
        visit(x, 0);
        visit(x, image.height - 1);
    }
    for (int y = 0; y < image.height; ++y) {
        visit(0, y);
        visit(image.width - 1, y);
    }
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        visit(x - 1, y);
        visit(x + 1, y);
        visit(x, y - 1);
        visit(x, y + 1);
    }
}

void flatten_onto(ArgbImage& image, uint32_t rgb) {
    for (uint32_t& p : image.pixels) {
        const uint32_t alpha = p >> 24;
        auto over = [alpha](uint32_t channel, uint32_t under) {
            // Adding 127 before dividing rounds to the nearest value: channel 200 over 100 at
            // alpha 128 gives (25600 + 12700 + 127) / 255 = 150.
            return (channel * alpha + under * (255 - alpha) + 127) / 255;
        };
        p = opaque | over((p >> 16) & 0xFF, (rgb >> 16) & 0xFF) << 16 |
            over((p >> 8) & 0xFF, (rgb >> 8) & 0xFF) << 8 | over(p & 0xFF, rgb & 0xFF);
    }
}

Rect opaque_bounds(const ArgbImage& image) {
    // The limits start inside out, so the first visible pixel sets all four, and right stays -1
    // when there is none.
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y) >> 24) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

ArgbImage resample(const ArgbImage& source, double x0, double y0, double source_width,
                   double source_height, int width, int height) {
    ArgbImage out;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<size_t>(width) * height);
    const double step_x = source_width / width, step_y = source_height / height;
    for (int oy = 0; oy < height; ++oy) {
        // With 10 source pixels going to 4, the step is 2.5, so output 1 spans 2.5 to 5 and takes
        // half of pixel 2 and all of pixels 3 and 4.
        const double top = y0 + oy * step_y, bottom = top + step_y;
        for (int ox = 0; ox < width; ++ox) {
            const double left = x0 + ox * step_x, right = left + step_x;
            // Sums of alpha-weighted channels over the footprint.
            double a = 0, r = 0, g = 0, b = 0;
            for (int sy = static_cast<int>(std::floor(top)); sy < bottom; ++sy) {
                const double cover_y = std::min<double>(sy + 1, bottom) - std::max<double>(sy, top);
                // Parts beyond the image add nothing to the sums, yet area below still counts
                // them, so they act as transparent.
                if (sy < 0 || sy >= source.height || cover_y <= 0) continue;
                for (int sx = static_cast<int>(std::floor(left)); sx < right; ++sx) {
                    const double cover =
                        cover_y * (std::min<double>(sx + 1, right) - std::max<double>(sx, left));
                    if (sx < 0 || sx >= source.width || cover <= 0) continue;
                    const uint32_t p = source.at(sx, sy);
                    // Weighting colours by alpha keeps the leftover colour of transparent pixels
                    // out of the result.
                    const double alpha = (p >> 24) / 255.0 * cover;
                    a += alpha;
                    r += alpha * ((p >> 16) & 0xFF);
                    g += alpha * ((p >> 8) & 0xFF);
                    b += alpha * (p & 0xFF);
                }
            }
            const double area = step_x * step_y;
            uint32_t pixel = 0;
            if (a > 0) {
                auto channel = [](double v) {
                    return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L));
                };
                // Alpha is averaged over the whole footprint, colour only over its visible part.
                // Half opaque red and half transparent gives alpha 128 with red still 255. The a >
                // 0 test avoids dividing by zero.
                pixel = channel(a / area * 255.0) << 24 | channel(r / a) << 16 |
                        channel(g / a) << 8 | channel(b / a);
            }
            out.pixels[static_cast<size_t>(oy) * width + ox] = pixel;
        }
    }
    return out;
}

}  // namespace art
