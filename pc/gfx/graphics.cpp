/*
 * Turns the program's drawing calls into raster calls on the screen, adding the viewport's corner
 * to the coordinates and passing along the current clip, colours and line width. Start-up and mode
 * changes both go through enter, which picks the screen mode, and then reset_state, which fits the
 * viewport and colours to it. A successful init has to come first, since set_mode and set_viewport
 * return at once while graphics is closed. Both init and set_mode leave a failure in result_ for
 * result() to hand out.
 */
#include "pc/gfx/graphics.h"

namespace pc::gfx {

int Graphics::detect() const {
    switch (adapter_) {
        case Adapter::ega:
            return ega;
        case Adapter::cga:
            return cga;
        case Adapter::mcga:
            return mcga;
        case Adapter::tandy:
            return cga;  // its video looks like a CGA to us
        case Adapter::hercules:
            return herc_mono;
        case Adapter::none:
            break;
    }
    return not_detected;
}

bool Graphics::enter(int driver, int mode) {
    // Hercules is missing from this list and has no branch below, so it is detected but cannot be
    // entered. When no branch matches, the screen is left untouched.
    bool cga_capable = adapter_ == Adapter::cga || adapter_ == Adapter::mcga ||
                       adapter_ == Adapter::tandy || adapter_ == Adapter::ega;
    if (driver == cga && cga_capable && mode >= 0 && mode <= 3) {
        screen_.set_mode(ScreenMode::cga320);
        screen_.set_cga_palette(mode & 1);
        return true;
    }
    if (driver == ega && adapter_ == Adapter::ega && mode == 0) {
        screen_.set_mode(ScreenMode::ega640);
        return true;
    }
    return false;
}

// Must run after enter, because the viewport and the default colours are read from the screen's
// new mode. In a 320x200 mode, for example, the far corner becomes (319, 199).
void Graphics::reset_state() {
    vx1_ = vy1_ = 0;
    vx2_ = screen_.width() - 1;
    vy2_ = screen_.height() - 1;
    clip_ = true;
    colour_ = fill_colour_ = screen_.colours() - 1;
    fill_pattern_ = 1;
    line_width_ = 1;
}

void Graphics::init(int driver, int mode) {
    // Tested before anything else so that a machine with no adapter reports not_detected instead
    // of invalid_mode.
    if (adapter_ == Adapter::none) {
        result_ = not_detected;
        return;
    }
    if (driver == detect_auto) {
        // MCGA falls through to the cga driver here, because enter has no mcga branch. A Hercules
        // keeps its own code and then ends in invalid_mode.
        driver = detect() == ega ? ega : detect() == herc_mono ? herc_mono : cga;
        mode = 0;
    }
    // On failure open_, driver_ and the drawing state keep their earlier values, so graphics that
    // was already open stays open in its old mode.
    if (!enter(driver, mode)) {
        result_ = invalid_mode;
        return;
    }
    open_ = true;
    driver_ = driver;
    result_ = ok;
    reset_state();
}

int Graphics::result() {
    int code = result_;
    result_ = ok;
    return code;
}

const char* Graphics::error_text(int code) {
    switch (code) {
        case ok:
            return "No error";
        case not_detected:
            return "Graphics hardware not detected";
        case invalid_mode:
            return "Invalid graphics mode for selected driver";
        default:
            return "Unknown graphics error";
    }
}

void Graphics::set_mode(int mode) {
    if (!open_) return;
    if (!enter(driver_, mode)) {
        result_ = invalid_mode;
        return;
    }
    reset_state();
}

void Graphics::close() {
    screen_.set_mode(ScreenMode::text);
    open_ = false;
    vx1_ = vy1_ = 0;
    vx2_ = vy2_ = -1;
}

void Graphics::set_viewport(int x1, int y1, int x2, int y2, bool clip) {
    // A rectangle that is reversed or reaches off the screen is refused whole, not trimmed, and
    // the previous viewport and clip setting stay in force.
    if (!open_ || x1 < 0 || y1 < 0 || x1 > x2 || y1 > y2 || x2 > max_x() || y2 > max_y()) return;
    vx1_ = x1, vy1_ = y1, vx2_ = x2, vy2_ = y2;
    clip_ = clip;
}

raster::Clip Graphics::clip() const {
    if (!open_) return {};
    // Turning clipping off widens the drawable area to the whole screen, but coordinates still
    // count from the viewport's corner. With the corner at (100, 50), put_pixel(-10, 0) then lands
    // on (90, 50).
    if (!clip_) return raster::whole(screen_);
    return raster::Clip{vx1_, vy1_, vx2_, vy2_}.on(screen_);
}

void Graphics::put_pixel(int x, int y, int colour) {
    raster::pixel(screen_, clip(), at_x(x), at_y(y), colour);
}

int Graphics::get_pixel(int x, int y) const {
    raster::Coord sx = at_x(x), sy = at_y(y);
    // Reads are bounded by the screen, not the viewport, so pixels outside the viewport can be
    // read even with clipping on. The test comes before the casts to int below.
    if (!open_ || !raster::whole(screen_).contains(sx, sy)) return 0;
    return screen_.get(static_cast<int>(sx), static_cast<int>(sy));
}

void Graphics::line(int x1, int y1, int x2, int y2) {
    raster::line(screen_, clip(), at_x(x1), at_y(y1), at_x(x2), at_y(y2), colour_, line_width_);
}

void Graphics::rectangle(int x1, int y1, int x2, int y2) {
    raster::rectangle(screen_, clip(), at_x(x1), at_y(y1), at_x(x2), at_y(y2), colour_,
                      line_width_);
}

void Graphics::bar(int x1, int y1, int x2, int y2) {
    raster::bar(screen_, clip(), at_x(x1), at_y(y1), at_x(x2), at_y(y2), fill_colour_);
}

void Graphics::flood_fill(int x, int y, int border) {
    raster::flood_fill(screen_, clip(), at_x(x), at_y(y), fill_colour_, border);
}

void Graphics::ellipse(int x, int y, int start_deg, int end_deg, int x_radius, int y_radius) {
    raster::ellipse(screen_, clip(), at_x(x), at_y(y), start_deg, end_deg, x_radius, y_radius,
                    colour_);
}

void Graphics::out_text(int x, int y, const char* text) {
    if (!text) return;
    const raster::Clip c = clip();
    raster::Coord left = at_x(x);
    // Bytes are read as unsigned so that codes above 127 do not turn negative. Each character
    // moves 8 pixels right; there is no wrapping, and a newline is passed on as an ordinary code.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p, left += 8)
        raster::glyph(screen_, c, left, at_y(y), *p, colour_, raster::GlyphMode::over);
}

size_t Graphics::image_size(int x1, int y1, int x2, int y2) {
    return raster::image_size(x1, y1, x2, y2);
}

void Graphics::get_image(int x1, int y1, int x2, int y2, void* buffer) const {
    // No clip is passed, so the viewport only shifts the rectangle and does not limit what is
    // copied.
    raster::get_image(screen_, at_x(x1), at_y(y1), at_x(x2), at_y(y2), buffer);
}

void Graphics::put_image(int x, int y, const void* buffer, int op) {
    raster::PutOp how = raster::PutOp::copy;  // unknown operations copy
    switch (op) {
        case xor_put:
            how = raster::PutOp::exclusive_or;
            break;
        case or_put:
            how = raster::PutOp::inclusive_or;
            break;
        case and_put:
            how = raster::PutOp::logical_and;
            break;
        case not_put:
            how = raster::PutOp::invert;
            break;
        default:
            break;
    }
    raster::put_image(screen_, clip(), at_x(x), at_y(y), buffer, how);
}

}  // namespace pc::gfx
