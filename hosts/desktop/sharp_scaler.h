// The screen scaled to the picture on the processor, for renderers without a
// graphics card: the same sharp result as enlarging each pixel by whole
// factors and fitting that smoothly (picture_fit.h), in one pass. Each output
// pixel is one screen pixel's colour, or a mix of two neighbours at a boundary.
#pragma once

#include <cstdint>
#include <vector>

#include "pc/screen.h"

namespace hosts {

class SharpScaler {
   public:
    // A rectangle of pixels, its edges included; empty when it has no row or column.
    struct Area {
        int left = 0, top = 0, right = -1, bottom = -1;
        bool empty() const { return left > right || top > bottom; }
    };
    static constexpr Area everything{0, 0, pc::Screen::max_width - 1, pc::Screen::max_height - 1};

    // Writes width x height pixels (0xAARRGGBB) to out, pitch pixels a row:
    // only the output pixels that show some of the screen's pixels in
    // `changed` (the others keep what they hold). Returns the output area
    // written, empty when nothing was.
    Area scale(const pc::Screen& screen, int width, int height, uint32_t* out, int pitch,
               Area changed = everything);

    // One output pixel along an axis: source pixels a and b, weight of b in 256ths.
    struct Tap {
        int a, b;
        uint32_t weight;
    };
    static std::vector<Tap> taps(int source, int target);

   private:
    // Output pixels first..last of one screen row.
    void scale_row(const uint8_t* row, uint32_t* line, int first, int last) const;
    // The output pixels along an axis that show some of source pixels first..last.
    static void shown_by(const std::vector<Tap>& taps, int first, int last, int* from, int* to);

    int source_width_ = 0, source_height_ = 0, width_ = 0, height_ = 0;
    std::vector<Tap> columns_, rows_;
    uint32_t palette_[16] = {};
    std::vector<uint32_t> line_a_, line_b_;
};

}  // namespace hosts
