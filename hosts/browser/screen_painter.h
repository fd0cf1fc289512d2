// The screen into the page's canvas: only the rows that changed since the
// last paint, as RGBA; all of them when the mode or the palette changed. In
// text mode the page shows a black 320x200 screen.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pc/screen.h"

namespace hosts {

class ScreenPainter {
   public:
    // Sends the page (mb_paint) the rows that changed since the last paint,
    // in runs of changed rows; every row when the mode, the palette or the
    // size changed, or on the first paint. Nothing when the screen's version
    // is the one painted.
    void paint(const pc::Screen& screen);
    // The screen version the canvas shows.
    uint64_t painted_version() const { return version_; }

   private:
    void send_rows(const pc::Screen& screen, int y0, int y1);

    bool painted_ = false;
    uint64_t version_ = 0;
    pc::ScreenMode mode_ = pc::ScreenMode::text;
    int palette_ = -1, width_ = 0, height_ = 0;
    std::array<uint8_t, pc::Screen::max_width * pc::Screen::max_height> shown_{};
    std::vector<uint8_t> rgba_;
};

}  // namespace hosts
