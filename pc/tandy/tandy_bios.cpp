/*
 * Decodes INT 10h calls from the register block: int10 chooses by AH, and extension by AL when AH
 * is DDh. Shapes go to the raster routines with the whole screen as clip; pixels, lines,
 * rectangles and bars use the colour kept from an earlier DD02h call. Results return in r.ax or,
 * for a saved image, in r.buffer. Cursor, arc centre and text position also persist between calls;
 * start_up resets the colours and the cursor but not the other two.
 */
#include "pc/tandy/tandy_bios.h"

#include <cstdint>

#include "pc/raster.h"

namespace pc {

namespace {

// Reads a register as two's complement: 0xFFFF becomes -1, so a shape may begin left of or above
// the screen.
int s16(uint16_t v) {
    return static_cast<int16_t>(v);
}

// DD16h write modes: 2 copy, 5 exclusive-or, 4 or, 3 and, 1 not; others copy.
raster::PutOp put_op(uint16_t mode) {
    switch (mode) {
        case 5:
            return raster::PutOp::exclusive_or;
        case 4:
            return raster::PutOp::inclusive_or;
        case 3:
            return raster::PutOp::logical_and;
        case 1:
            return raster::PutOp::invert;
        default:
            return raster::PutOp::copy;
    }
}

}  // namespace

size_t TandyBios::image_size(int x1, int y1, int x2, int y2) {
    return raster::image_size(x1, y1, x2, y2);
}

void TandyBios::int10(Regs& r) {
    switch (r.ah()) {
        case 0xDD:
            if (answers) extension(r);
            break;
        case 0x02:
            cursor_row_ = r.dh();
            cursor_col_ = r.dl();
            break;
        case 0x09:
            write_character(r);
            break;
        case 0x0D:
            // Replaces AL with the colour index and keeps AH. CX and DX are unsigned here, so
            // 0xFFFF means 65535, which is off the screen and reads 0.
            r.ax = static_cast<uint16_t>((r.ax & 0xFF00) | screen_.get(r.cx, r.dx));
            break;
        default:
            break;
    }
}

void TandyBios::start_up() {
    // set_mode clears the picture, so a start-up while already in this mode keeps the pixels.
    if (screen_.mode() != ScreenMode::tandy320) screen_.set_mode(ScreenMode::tandy320);
    draw_colour_ = text_colour_ = 15;
    cursor_row_ = cursor_col_ = 0;
}

void TandyBios::extension(Regs& r) {
    const raster::Clip all = raster::whole(screen_);
    const int bx = s16(r.bx), cx = s16(r.cx), si = s16(r.si), di = s16(r.di);
    switch (r.al()) {
        case 0x80:
            if (r.bx == 0) r.ax = 0xDEAD;
            if (r.bx == 2) start_up();
            if (r.bx == 3) screen_.set_mode(ScreenMode::text);
            break;
        case 0x38:
        case 0x00:
            start_up();
            break;
        case 0x02:
            if (r.bx == 1) draw_colour_ = r.cx;
            if (r.bx == 2) text_colour_ = r.cx;
            break;
        case 0x06:
            raster::pixel(screen_, all, si, di, draw_colour_);
            break;
        case 0x08:
            arc_x_ = si, arc_y_ = di;
            break;
        case 0x0B:
            raster::line(screen_, all, bx, cx, si, di, draw_colour_);
            break;
        case 0x10:
            // Both colours come from the registers, not draw_colour_. flood_fill masks the border
            // to the mode's range, so 0x1F matches index 15.
            raster::flood_fill(screen_, all, si, di, r.bx, r.cx);
            break;
        case 0x15:
            raster::get_image(screen_, bx, cx, si, di, r.buffer);
            break;
        case 0x16:
            raster::put_image(screen_, all, si, di, r.buffer, put_op(r.bx));
            break;
        case 0x19:
            text_x_ = bx, text_y_ = cx;
            break;
        case 0x22:
            raster::rectangle(screen_, all, bx, cx, si, di, draw_colour_);
            break;
        case 0x23:
            raster::bar(screen_, all, bx, cx, si, di, draw_colour_);
            break;
        default:
            break;
    }
}

void TandyBios::write_character(const Regs& r) {
    // AL copies of the character from the cursor on, the cursor staying put.
    // Attribute bit 7 XORs the glyph's colour onto the screen; otherwise the
    // cell is painted, glyph in the colour on black.
    const raster::Clip all = raster::whole(screen_);
    const int colour = r.bl() & 15;
    const auto mode = (r.bl() & 0x80) ? raster::GlyphMode::exclusive_or : raster::GlyphMode::opaque;
    for (int k = 0; k < r.cx; ++k) {
        int x = (cursor_col_ + k) * 8;
        // Copies stop at the right edge instead of wrapping: on a 320-wide screen, column 38 with
        // CX = 5 draws two glyphs.
        if (x >= screen_.width()) break;
        raster::glyph(screen_, all, x, cursor_row_ * 8, r.al(), colour, mode);
    }
}

}  // namespace pc
