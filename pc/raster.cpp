#include "pc/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

#include "pc/font8x8.h"

namespace pc::raster {

namespace {

constexpr size_t header_bytes = 4;
// Radii beyond the 16-bit range are held there (such an ellipse lies far off
// the screen anyway); this keeps the tracer's products in 64 bits.
constexpr Coord max_radius = 32767;

// Sets a pixel known to lie in a clip rectangle that is on the screen.
void set(Screen& s, Coord x, Coord y, int colour) {
    s.set(static_cast<int>(x), static_cast<int>(y), static_cast<uint8_t>(colour));
}

void plot(Screen& s, const Clip& c, Coord x, Coord y, int colour) {
    if (c.contains(x, y)) set(s, x, y, colour);
}

Coord magnitude(Coord v) {
    return v < 0 ? -v : v;
}

int mask_of(const Screen& s) {
    return s.colours() - 1;
}

// Index of the first nonzero byte of p[0..n), or n; eight bytes at a time.
int first_closed(const uint8_t* p, int n) {
    int i = 0;
    for (uint64_t word; i + 8 <= n; i += 8) {
        std::memcpy(&word, p + i, 8);
        if (word) break;
    }
    while (i < n && !p[i]) ++i;
    return i;
}

// Angle in [0, 360) of a whole number of degrees.
int64_t wrap_degrees(int64_t deg) {
    int64_t d = deg % 360;
    return d < 0 ? d + 360 : d;
}

}  // namespace

Clip Clip::on(const Screen& screen) const {
    Clip w = whole(screen);
    return {std::max(x1, w.x1), std::max(y1, w.y1), std::min(x2, w.x2), std::min(y2, w.y2)};
}

Clip whole(const Screen& screen) {
    return {0, 0, screen.width() - 1, screen.height() - 1};
}

void pixel(Screen& s, const Clip& clip, Coord x, Coord y, int colour) {
    plot(s, clip.on(s), x, y, colour);
}

void line(Screen& s, const Clip& clip, Coord x1, Coord y1, Coord x2, Coord y2, int colour,
          int width) {
    Clip c = clip.on(s);
    if (c.empty()) return;
    Coord dx = x2 - x1, dy = y2 - y1;
    bool x_major = magnitude(dx) >= magnitude(dy);
    // Walk the main axis one pixel a step; the cross axis follows the nearest
    // pixel to the true line: offset(i) = floor((2·i·minor + n) / 2n).
    Coord n = x_major ? magnitude(dx) : magnitude(dy);
    Coord minor = x_major ? magnitude(dy) : magnitude(dx);
    Coord major_start = x_major ? x1 : y1, minor_start = x_major ? y1 : x1;
    Coord major_step = (x_major ? dx : dy) < 0 ? -1 : 1;
    Coord minor_step = (x_major ? dy : dx) < 0 ? -1 : 1;
    Coord lo = x_major ? c.x1 : c.y1, hi = x_major ? c.x2 : c.y2;
    // Only the steps whose main coordinate is inside the clip are visited.
    Coord first, last;
    if (major_step > 0) {
        first = std::max<Coord>(0, lo - major_start);
        last = std::min(n, hi - major_start);
    } else {
        first = std::max<Coord>(0, major_start - hi);
        last = std::min(n, major_start - lo);
    }
    if (first > last) return;
    Coord q = 0, r = 0;
    const Coord two_n = 2 * n, rise = 2 * minor;
    if (n > 0) {
        __int128 num = static_cast<__int128>(2) * first * minor + n;
        q = static_cast<Coord>(num / two_n);
        r = static_cast<Coord>(num % two_n);
    }
    for (Coord i = first; i <= last; ++i) {
        Coord major = major_start + major_step * i;
        Coord cross = minor_start + minor_step * q;
        for (Coord k = (width == 3 ? -1 : 0); k <= (width == 3 ? 1 : 0); ++k) {
            if (x_major)
                plot(s, c, major, cross + k, colour);
            else
                plot(s, c, cross + k, major, colour);
        }
        r += rise;
        if (n > 0 && r >= two_n) r -= two_n, ++q;
    }
}

void rectangle(Screen& s, const Clip& clip, Coord x1, Coord y1, Coord x2, Coord y2, int colour,
               int width) {
    line(s, clip, x1, y1, x2, y1, colour, width);
    line(s, clip, x2, y1, x2, y2, colour, width);
    line(s, clip, x2, y2, x1, y2, colour, width);
    line(s, clip, x1, y2, x1, y1, colour, width);
}

void bar(Screen& s, const Clip& clip, Coord x1, Coord y1, Coord x2, Coord y2, int colour) {
    Clip c = clip.on(s);
    Clip b = Clip{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    Clip area{std::max(b.x1, c.x1), std::max(b.y1, c.y1), std::min(b.x2, c.x2),
              std::min(b.y2, c.y2)};
    if (area.empty()) return;
    const int left = static_cast<int>(area.x1), count = static_cast<int>(area.x2 - area.x1 + 1);
    for (Coord y = area.y1; y <= area.y2; ++y)
        s.fill_span(left, static_cast<int>(y), count, static_cast<uint8_t>(colour));
}

void flood_fill(Screen& s, const Clip& clip, Coord seed_x, Coord seed_y, int fill, int border) {
    Clip c = clip.on(s);
    if (!c.contains(seed_x, seed_y)) return;
    const uint8_t edge = static_cast<uint8_t>(border & mask_of(s));
    if (s.get(static_cast<int>(seed_x), static_cast<int>(seed_y)) == edge) return;

    // One cell per pixel of the clip rectangle: open (0), wall (border
    // colour) or taken. The fill works on the cells alone, painting each
    // taken run as it goes; a row's cells are read from the screen when the
    // fill first reaches it (the paint only ever adds taken cells, which the
    // colours cannot mistake for walls). The scratch space is kept between calls.
    const int left = static_cast<int>(c.x1), top = static_cast<int>(c.y1);
    const int w = static_cast<int>(c.x2) - left + 1, h = static_cast<int>(c.y2) - top + 1;
    constexpr uint8_t open = 0, wall = 1, taken = 2;
    thread_local std::vector<uint8_t> cells;
    thread_local std::vector<uint8_t> row_read;
    thread_local std::vector<std::pair<int, int>> seeds;
    cells.resize(static_cast<size_t>(w) * h);
    row_read.assign(static_cast<size_t>(h), 0);
    auto row_of = [&](int y) {
        uint8_t* row = &cells[static_cast<size_t>(y) * w];
        if (!row_read[static_cast<size_t>(y)]) {
            row_read[static_cast<size_t>(y)] = 1;
            const uint8_t* pixels = s.row(top + y) + left;
            for (int x = 0; x < w; ++x) row[x] = static_cast<uint8_t>(pixels[x] == edge);
        }
        return row;
    };
    static_assert(open == 0 && wall == 1);
    seeds.clear();
    seeds.emplace_back(static_cast<int>(seed_x) - left, static_cast<int>(seed_y) - top);
    while (!seeds.empty()) {
        auto [x, y] = seeds.back();
        seeds.pop_back();
        uint8_t* row = row_of(y);
        if (row[x] != open) continue;
        // The run of open cells through the seed ...
        int l = x;
        while (l > 0 && row[l - 1] == open) --l;
        int r = x + first_closed(row + x, w - x) - 1;
        std::memset(row + l, taken, static_cast<size_t>(r - l + 1));
        s.fill_span(left + l, top + y, r - l + 1, static_cast<uint8_t>(fill));
        // ... and one seed for each run of open cells next to it above and below.
        for (int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= h) continue;
            const uint8_t* next = row_of(ny);
            for (int i = l; i <= r;) {
                const void* hit = std::memchr(next + i, open, static_cast<size_t>(r - i + 1));
                if (!hit) break;
                i = static_cast<int>(static_cast<const uint8_t*>(hit) - next);
                seeds.emplace_back(i, ny);
                i += first_closed(next + i, r - i + 1);
            }
        }
    }
}

void ellipse(Screen& s, const Clip& clip, Coord cx, Coord cy, Coord start_deg, Coord end_deg,
             Coord x_radius, Coord y_radius, int colour) {
    Clip c = clip.on(s);
    if (c.empty() || x_radius < 0 || y_radius < 0) return;
    const Coord a = std::min(x_radius, max_radius), b = std::min(y_radius, max_radius);
    const bool whole_ellipse = end_deg - start_deg >= 360;
    const double from = static_cast<double>(wrap_degrees(start_deg));
    const double to = static_cast<double>(wrap_degrees(end_deg));

    // Every point of the traced ellipse whose angle lies in the arc is set, so
    // the arc is as connected as the ellipse. The angle is the ellipse's own
    // (the direction of (x / a, y / b)), which is what the eye sees when the
    // radii make up for the pixel shape. The points nearest the two end angles
    // are set too, so that an arc narrower than a pixel still shows.
    struct Nearest {
        double distance = 1e9;
        Coord x = 0, y = 0;
    } near_from, near_to;
    auto consider_end = [](Nearest& n, double angle, double end, Coord x, Coord y) {
        double d = std::fabs(angle - end);
        d = std::min(d, 360.0 - d);
        if (d < n.distance) n = {d, x, y};
    };
    auto point = [&](Coord ox, Coord oy) {  // offsets from the centre, y up
        Coord x = cx + ox, y = cy - oy;
        if (whole_ellipse) {
            plot(s, c, x, y, colour);
            return;
        }
        double ux = static_cast<double>(ox * b), uy = static_cast<double>(oy * a);
        if (ux == 0 && uy == 0) ux = static_cast<double>(ox), uy = static_cast<double>(oy);
        double angle = std::atan2(uy, ux) * 180.0 / std::numbers::pi;
        if (angle < 0) angle += 360.0;
        bool inside = from <= to ? (angle >= from && angle <= to) : (angle >= from || angle <= to);
        if (inside) plot(s, c, x, y, colour);
        consider_end(near_from, angle, from, x, y);
        consider_end(near_to, angle, to, x, y);
    };
    auto four = [&](Coord x, Coord y) {
        point(x, y);
        point(-x, y);
        point(-x, -y);
        point(x, -y);
    };

    if (a == 0 || b == 0) {
        // Flat: a straight stroke through the centre.
        for (Coord x = 0; x <= a; ++x)
            for (Coord y = 0; y <= b; ++y) four(x, y);
    } else {
        // Midpoint tracing of the first quadrant: steps along x while the
        // curve is flatter than 45 degrees, then along y.
        const Coord a2 = a * a, b2 = b * b;
        Coord x = 0, y = b;
        Coord px = 0, py = 2 * a2 * y;
        Coord d = b2 - a2 * b + a2 / 4;
        while (px < py) {
            four(x, y);
            ++x;
            px += 2 * b2;
            if (d < 0) {
                d += b2 + px;
            } else {
                --y;
                py -= 2 * a2;
                d += b2 + px - py;
            }
        }
        // Decision at (x + 1/2, y - 1), times 4 to stay in whole numbers.
        Coord d2 = b2 * (2 * x + 1) * (2 * x + 1) / 4 + a2 * (y - 1) * (y - 1) - a2 * b2;
        while (y >= 0) {
            four(x, y);
            --y;
            py -= 2 * a2;
            if (d2 > 0) {
                d2 += a2 - py;
            } else {
                ++x;
                px += 2 * b2;
                d2 += a2 - py + px;
            }
        }
    }
    if (!whole_ellipse) {
        plot(s, c, near_from.x, near_from.y, colour);
        plot(s, c, near_to.x, near_to.y, colour);
    }
}

size_t image_size(Coord x1, Coord y1, Coord x2, Coord y2) {
    Coord w = std::min<Coord>(magnitude(x2 - x1) + 1, Screen::max_width);
    Coord h = std::min<Coord>(magnitude(y2 - y1) + 1, Screen::max_height);
    return header_bytes + static_cast<size_t>(w * h);
}

void get_image(const Screen& s, Coord x1, Coord y1, Coord x2, Coord y2, void* buffer) {
    if (!buffer) return;
    const Coord left = std::min(x1, x2), top = std::min(y1, y2);
    const Coord w = std::min<Coord>(magnitude(x2 - x1) + 1, Screen::max_width);
    const Coord h = std::min<Coord>(magnitude(y2 - y1) + 1, Screen::max_height);
    uint8_t* out = static_cast<uint8_t*>(buffer);
    out[0] = static_cast<uint8_t>(w & 0xFF);
    out[1] = static_cast<uint8_t>(w >> 8);
    out[2] = static_cast<uint8_t>(h & 0xFF);
    out[3] = static_cast<uint8_t>(h >> 8);
    out += header_bytes;
    // Row by row: the part on the screen copied, the rest 0.
    const Clip screen = whole(s);
    const Coord i0 = std::clamp<Coord>(screen.x1 - left, 0, w);
    const Coord i1 = std::clamp<Coord>(screen.x2 + 1 - left, i0, w);
    for (Coord j = 0; j < h; ++j, out += w) {
        const Coord y = top + j;
        if (y < screen.y1 || y > screen.y2 || i0 == i1) {
            std::memset(out, 0, static_cast<size_t>(w));
            continue;
        }
        std::memset(out, 0, static_cast<size_t>(i0));
        std::memcpy(out + i0, s.row(static_cast<int>(y)) + left + i0, static_cast<size_t>(i1 - i0));
        std::memset(out + i1, 0, static_cast<size_t>(w - i1));
    }
}

void put_image(Screen& s, const Clip& clip, Coord x, Coord y, const void* buffer, PutOp op) {
    if (!buffer) return;
    const Clip c = clip.on(s);
    const uint8_t* in = static_cast<const uint8_t*>(buffer);
    const Coord w = std::min<Coord>(in[0] | in[1] << 8, Screen::max_width);
    const Coord h = std::min<Coord>(in[2] | in[3] << 8, Screen::max_height);
    const uint8_t* pixels = in + header_bytes;
    const int mask = mask_of(s);
    const Coord i0 = std::max<Coord>(0, c.x1 - x), i1 = std::min<Coord>(w - 1, c.x2 - x);
    const Coord j0 = std::max<Coord>(0, c.y1 - y), j1 = std::min<Coord>(h - 1, c.y2 - y);
    if (i0 > i1) return;
    const int count = static_cast<int>(i1 - i0 + 1), sx = static_cast<int>(x + i0);
    uint8_t row[Screen::max_width];
    for (Coord j = j0; j <= j1; ++j) {
        const uint8_t* src = pixels + j * w + i0;
        const int sy = static_cast<int>(y + j);
        const uint8_t* dst = s.row(sy) + sx;
        switch (op) {
            case PutOp::copy:
                break;
            case PutOp::exclusive_or:
                for (int i = 0; i < count; ++i) row[i] = dst[i] ^ src[i];
                src = row;
                break;
            case PutOp::inclusive_or:
                for (int i = 0; i < count; ++i) row[i] = dst[i] | src[i];
                src = row;
                break;
            case PutOp::logical_and:
                for (int i = 0; i < count; ++i) row[i] = dst[i] & src[i];
                src = row;
                break;
            case PutOp::invert:
                for (int i = 0; i < count; ++i) row[i] = static_cast<uint8_t>(~src[i] & mask);
                src = row;
                break;
        }
        s.copy_span(sx, sy, count, src);
    }
}

void glyph(Screen& s, const Clip& clip, Coord x, Coord y, unsigned char ch, int colour,
           GlyphMode mode) {
    const Clip c = clip.on(s);
    const font8x8::Glyph& g = font8x8::glyph(ch);
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            Coord px = x + col, py = y + row;
            if (!c.contains(px, py)) continue;
            bool lit = g[static_cast<size_t>(row)] & (0x80 >> col);
            switch (mode) {
                case GlyphMode::over:
                    if (lit) set(s, px, py, colour);
                    break;
                case GlyphMode::opaque:
                    set(s, px, py, lit ? colour : 0);
                    break;
                case GlyphMode::exclusive_or:
                    if (lit)
                        set(s, px, py, s.get(static_cast<int>(px), static_cast<int>(py)) ^ colour);
                    break;
            }
        }
}

}  // namespace pc::raster
