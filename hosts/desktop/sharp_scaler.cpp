/*
 * Turns rows of colour indices into 32-bit pixels, using tables of which source pixels each output
 * pixel draws on. The tables for columns and rows are kept until a size changes. Each source row
 * needed is coloured and stretched into a line buffer, and an output row is then a copy of one
 * line or a mix of two.
 */
#include "hosts/desktop/sharp_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace hosts {

namespace {

// Blends red and blue together: a channel times at most 256 fits in 16 bits, so blue never carries
// into red. Weight 64 between 255 and 0 gives 255 * 192 >> 8 = 191.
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
    // From 320 to 800 the factor is 3 and the enlarged width 960. Output pixel 2 has e = 2.5 * 1.2
    // - 0.5 = 2.5, so it mixes source pixels 0 and 1 at weight 128; pixel 1, at e = 1.3, is source
    // pixel 0 alone.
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
        // Full weight becomes b alone, so that scale() copies the row instead of mixing two.
        if (t.weight == 256) t = {t.b, t.b, 0};
        taps[x] = t;
    }
    return taps;
}

void SharpScaler::scale_row(const uint8_t* row, uint32_t* line) const {
    for (int x = 0; x < width_; ++x) {
        const Tap& t = columns_[x];
        line[x] = mix(palette_[row[t.a] & 15], palette_[row[t.b] & 15], t.weight);
    }
}

pc::Screen::Rows SharpScaler::scale(const pc::Screen& screen, int width, int height, uint32_t* out,
                                    int pitch, pc::Screen::Rows rows) {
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
    // Read afresh at each call, as colours can change while the sizes stay.
    for (int i = 0; i < 16; ++i) palette_[i] = 0xFF000000u | screen.rgb_of(static_cast<uint8_t>(i));

    pc::Screen::Rows written{height_, -1};
    auto shows = [&rows](int source_row) {
        return source_row >= rows.top && source_row <= rows.bottom;
    };
    int row_a = -1, row_b = -1;  // the screen rows line_a_ and line_b_ hold
    for (int y = 0; y < height_; ++y) {
        const Tap& t = rows_[y];
        if (!shows(t.a) && !(t.weight != 0 && shows(t.b))) continue;
        written.top = std::min(written.top, y);
        written.bottom = y;
        if (t.a != row_a) {
            // Source rows never go back as y grows, so the old b often becomes the next a; the
            // swap saves colouring it again.
            if (t.a == row_b) {
                std::swap(line_a_, line_b_);
                std::swap(row_a, row_b);
            } else {
                scale_row(screen.row(t.a), line_a_.data());
                row_a = t.a;
            }
        }
        uint32_t* to = out + static_cast<size_t>(y) * pitch;
        if (t.weight == 0) {
            std::memcpy(to, line_a_.data(), width_ * sizeof(uint32_t));
            continue;
        }
        if (t.b != row_b) {
            scale_row(screen.row(t.b), line_b_.data());
            row_b = t.b;
        }
        for (int x = 0; x < width_; ++x) to[x] = mix(line_a_[x], line_b_[x], t.weight);
    }
    return written;
}

}  // namespace hosts
