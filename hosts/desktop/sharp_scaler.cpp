/*
 * Scales the screen in two axes that share one idea: taps() works out, per output column and row,
 * which one or two source pixels it shows and in what proportion. scale() keeps those tables until
 * a size changes, and shown_by() turns the changed source area into an output rectangle. Rows are
 * then widened through the palette into two line buffers, and each output row is a copy of one
 * buffer or a blend of both.
 */
#include "hosts/desktop/sharp_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace hosts {

namespace {

// Red and blue share one multiplication: the weights add up to 256, so blue stays below bit 16 and
// red just fits in 32 bits.
uint32_t mix(uint32_t a, uint32_t b, uint32_t weight) {
    if (weight == 0) return a;
    const uint32_t keep = 256 - weight;
    uint32_t rb = (((a & 0xFF00FF) * keep + (b & 0xFF00FF) * weight) >> 8) & 0xFF00FF;
    uint32_t g = (((a & 0x00FF00) * keep + (b & 0x00FF00) * weight) >> 8) & 0x00FF00;
    return 0xFF000000u | rb | g;
}

}  // namespace

std::vector<SharpScaler::Tap> SharpScaler::taps(int source, int target) {
    std::vector<Tap> taps(std::max(0, target));
    if (source <= 0 || target <= 0) return taps;
    // Rounded up, so the enlarged image is never smaller than the target. Source 2 to target 3
    // gives factor 2 and 4 enlarged pixels; output 1 then falls at e = 1.5, half of source 0 and
    // half of source 1 (weight 128), while outputs 0 and 2 are plain.
    const int factor = std::max(1, (target + source - 1) / source);
    const int enlarged = source * factor;
    for (int x = 0; x < target; ++x) {
        // The centre of output pixel x on the enlarged image, sampled linearly
        // between the two enlarged pixels around it.
        double e = (x + 0.5) * enlarged / target - 0.5;
        int e0 = std::clamp(static_cast<int>(std::floor(e)), 0, enlarged - 1);
        int e1 = std::min(e0 + 1, enlarged - 1);
        double f = std::clamp(e - e0, 0.0, 1.0);
        Tap t{e0 / factor, e1 / factor, 0};
        if (t.a != t.b) t.weight = static_cast<uint32_t>(std::lround(f * 256));
        // A full weight becomes a plain tap of b, so weight 0 alone marks an output pixel that
        // needs no blending.
        if (t.weight == 256) t = {t.b, t.b, 0};
        taps[x] = t;
    }
    return taps;
}

void SharpScaler::scale_row(const uint8_t* row, uint32_t* line, int first, int last) const {
    for (int x = first; x <= last; ++x) {
        const Tap& t = columns_[x];
        line[x] = mix(palette_[row[t.a] & 15], palette_[row[t.b] & 15], t.weight);
    }
}

void SharpScaler::shown_by(const std::vector<Tap>& taps, int first, int last, int* from, int* to) {
    // Taps run left to right, so the pixels showing a span are one span too.
    *from = static_cast<int>(taps.size());
    *to = -1;
    for (int i = 0; i < static_cast<int>(taps.size()); ++i) {
        const Tap& t = taps[i];
        const bool shows = (t.a >= first && t.a <= last) ||
                           (t.weight != 0 && t.b >= first && t.b <= last);
        if (!shows) continue;
        *from = std::min(*from, i);
        *to = i;
    }
}

SharpScaler::Area SharpScaler::scale(const pc::Screen& screen, int width, int height,
                                     uint32_t* out, int pitch, Area changed) {
    if (screen.width() != source_width_ || width != width_) {
        source_width_ = screen.width();
        width_ = width;
        columns_ = taps(source_width_, width_);
        line_a_.assign(width_, 0);
        line_b_.assign(width_, 0);
    }
    if (screen.height() != source_height_ || height != height_) {
        source_height_ = screen.height();
        height_ = height;
        rows_ = taps(source_height_, height_);
    }
    for (int i = 0; i < 16; ++i) palette_[i] = 0xFF000000u | screen.rgb_of(static_cast<uint8_t>(i));

    Area written;
    shown_by(columns_, changed.left, changed.right, &written.left, &written.right);
    shown_by(rows_, changed.top, changed.bottom, &written.top, &written.bottom);
    // When shrinking, some source pixels appear in no output pixel, so a change can leave nothing
    // to write.
    if (written.empty()) return Area{};
    const int first = written.left, last = written.right;
    const size_t span_bytes = static_cast<size_t>(last - first + 1) * sizeof(uint32_t);
    // Both start unknown on each call, since the buffers hold only columns first..last in the
    // palette of the call that filled them.
    int row_a = -1, row_b = -1;  // the screen rows line_a_ and line_b_ hold
    for (int y = written.top; y <= written.bottom; ++y) {
        const Tap& t = rows_[y];
        if (t.a != row_a) {
            if (t.a == row_b) {
                // Going down, the lower row of one blend becomes the upper row of the next, so
                // swapping saves scaling it again.
                std::swap(line_a_, line_b_);
                std::swap(row_a, row_b);
            } else {
                scale_row(screen.row(t.a), line_a_.data(), first, last);
                row_a = t.a;
            }
        }
        uint32_t* to = out + static_cast<size_t>(y) * pitch;
        if (t.weight == 0) {
            std::memcpy(to + first, line_a_.data() + first, span_bytes);
            continue;
        }
        if (t.b != row_b) {
            scale_row(screen.row(t.b), line_b_.data(), first, last);
            row_b = t.b;
        }
        for (int x = first; x <= last; ++x) to[x] = mix(line_a_[x], line_b_[x], t.weight);
    }
    return written;
}

}  // namespace hosts
