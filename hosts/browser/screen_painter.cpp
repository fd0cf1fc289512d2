/*
 * Keeps in shown_ the colour indexes last sent and compares the screen's rows with them, so
 * unchanged rows cost no transfer. paint finds the changed rows and updates the copy. send_rows
 * then turns the copy, not the screen, into RGBA, so the copy has to be updated first.
 */
#include "hosts/browser/screen_painter.h"

#include <algorithm>
#include <cstring>

#include "hosts/browser/page_imports.h"

namespace hosts {

namespace {
constexpr int text_width = 320, text_height = 200;
}

void ScreenPainter::paint(const pc::Screen& screen) {
    if (painted_ && screen.version() == version_) return;
    const bool text = screen.mode() == pc::ScreenMode::text;
    const int width = text ? text_width : screen.width();
    const int height = text ? text_height : screen.height();
    // A new palette changes colours but not the indexes in shown_, so comparing rows would miss
    // it.
    const bool whole = !painted_ || screen.mode() != mode_ || screen.cga_palette() != palette_ ||
                       width != width_ || height != height_;
    mode_ = screen.mode();
    palette_ = screen.cga_palette();
    width_ = width;
    height_ = height;
    painted_ = true;
    version_ = screen.version();
    if (text) {
        // Later changes within text mode send nothing, yet their version is already recorded as
        // painted.
        if (whole) {
            shown_.fill(0);
            send_rows(screen, 0, height);
        }
        return;
    }
    int y = 0;
    const int last = height;
    while (y < last) {
        const bool changed =
            whole || std::memcmp(&shown_[y * pc::Screen::max_width], screen.row(y), width) != 0;
        if (!changed) {
            ++y;
            continue;
        }
        // Extends the run to the first unchanged row: if rows 10 to 12 changed, end stops at 13
        // and one call sends 3 rows.
        int end = y + 1;
        while (end < last && (whole || std::memcmp(&shown_[end * pc::Screen::max_width],
                                                   screen.row(end), width) != 0))
            ++end;
        for (int r = y; r < end; ++r)
            std::memcpy(&shown_[r * pc::Screen::max_width], screen.row(r), width);
        send_rows(screen, y, end);
        y = end;
    }
}

void ScreenPainter::send_rows(const pc::Screen& screen, int y0, int y1) {
    const bool text = screen.mode() == pc::ScreenMode::text;
    uint32_t rgb[16];
    for (int i = 0; i < 16; ++i) rgb[i] = text ? 0 : screen.rgb_of(static_cast<uint8_t>(i));
    // y1 is exclusive; 3 rows of 320 pixels take 3840 bytes.
    rgba_.resize(static_cast<size_t>(width_) * (y1 - y0) * 4);
    uint8_t* out = rgba_.data();
    for (int y = y0; y < y1; ++y) {
        const uint8_t* row = &shown_[y * pc::Screen::max_width];
        for (int x = 0; x < width_; ++x) {
            const uint32_t c = rgb[row[x] & 15];
            *out++ = static_cast<uint8_t>(c >> 16);
            *out++ = static_cast<uint8_t>(c >> 8);
            *out++ = static_cast<uint8_t>(c);
            *out++ = 255;
        }
    }
    mb_paint(y0, y1 - y0, width_, height_, rgba_.data());
}

}  // namespace hosts
