// Our graphics library for CGA- and EGA-class adapters: detection, start-up,
// the CGA palettes, and the drawing operations the program uses. It draws on
// the machine's Screen in device pixels. Every operation clips to the
// viewport and never writes outside screen memory, whatever its arguments.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pc/raster.h"
#include "pc/screen.h"

namespace pc {

// What detection can find.
enum class Adapter { ega, cga, mcga, tandy, hercules, none };

namespace gfx {

// Driver codes as detection reports them.
constexpr int detect_auto = 0, cga = 1, mcga = 2, ega = 3, herc_mono = 7, vga = 9;
// Result codes.
constexpr int ok = 0, not_detected = -2, invalid_mode = -10;

// Put operations.
enum PutOp { copy_put = 0, xor_put = 1, or_put = 2, and_put = 3, not_put = 4 };

class Graphics {
   public:
    Graphics(Screen& screen, Adapter adapter) : screen_(screen), adapter_(adapter) {}

    // Driver code of the adapter (cga for CGA and Tandy, mcga, ega, vga,
    // herc_mono), or not_detected when there is no graphics hardware.
    int detect() const;
    // Opens graphics. driver cga: mode 0..3 = 320x200 with palette 0..3 (we
    // have palettes 0 and 1; 2 and 3 show as 0 and 1); driver ega: mode 0 =
    // 640x200 16 colours. Fails (result() != ok) when the adapter cannot show
    // the mode. detect_auto takes the detected driver in its mode 0. Resets
    // viewport, colour (the mode's highest), fill and line width.
    void init(int driver, int mode);
    // Result of the last init (and clears it, as the classic library does).
    int result();
    static const char* error_text(int code);
    // Mode change within the open driver: clears the screen and resets the
    // state as init does; CGA modes 0 and 1 choose the palette.
    void set_mode(int mode);
    void close();
    bool is_open() const { return open_; }

    int max_x() const { return open_ ? screen_.width() - 1 : 0; }
    int max_y() const { return open_ ? screen_.height() - 1 : 0; }

    // Viewport in device pixels; with clip on, drawing is confined to it.
    // Drawing coordinates are relative to its top-left corner.
    void set_viewport(int x1, int y1, int x2, int y2, bool clip);
    void set_colour(int colour) { colour_ = colour; }
    int colour() const { return colour_; }
    // pattern 1 is solid (the only pattern the program uses; others draw solid).
    void set_fill_style(int pattern, int colour) { fill_pattern_ = pattern, fill_colour_ = colour; }
    void set_line_width(int width) { line_width_ = width == 3 ? 3 : 1; }

    void put_pixel(int x, int y, int colour);
    int get_pixel(int x, int y) const;
    // Both ends included; width 3 thickens across the line's main direction.
    void line(int x1, int y1, int x2, int y2);
    void rectangle(int x1, int y1, int x2, int y2);  // outline in the drawing colour
    void bar(int x1, int y1, int x2, int y2);        // filled in the fill colour, no outline
    // Fills the 4-connected area around (x, y) up to pixels of border colour, in
    // the fill colour. Seeds on the border or outside the viewport do nothing.
    void flood_fill(int x, int y, int border);
    // Elliptical arc from start to end degrees (counter-clockwise from 3
    // o'clock), radii in device pixels, in the drawing colour.
    void ellipse(int x, int y, int start_deg, int end_deg, int x_radius, int y_radius);
    // 8x8 text with its top-left corner at (x, y) in the drawing colour;
    // background untouched.
    void out_text(int x, int y, const char* text);
    int text_height() const { return 8; }

    // Bytes get_image writes for the rectangle (the format is raster's: a
    // small header, then a byte a pixel; at most one screen's worth).
    static size_t image_size(int x1, int y1, int x2, int y2);
    // A null buffer does nothing. put_image clips to the viewport; an unknown
    // operation copies.
    void get_image(int x1, int y1, int x2, int y2, void* buffer) const;
    void put_image(int x, int y, const void* buffer, int op);

   private:
    // Where drawing may go, on the screen (empty while graphics is closed).
    raster::Clip clip() const;
    // Viewport-relative coordinates to screen pixels.
    raster::Coord at_x(int x) const { return raster::Coord{x} + vx1_; }
    raster::Coord at_y(int y) const { return raster::Coord{y} + vy1_; }
    // Enters the screen mode of a driver and mode; false when the adapter cannot show it.
    bool enter(int driver, int mode);
    // Viewport, colour, fill and line width as a fresh start-up leaves them.
    void reset_state();

    Screen& screen_;
    Adapter adapter_;
    bool open_ = false;
    int driver_ = 0;
    int result_ = ok;
    int vx1_ = 0, vy1_ = 0, vx2_ = 0, vy2_ = 0;
    bool clip_ = true;
    int colour_ = 15, fill_pattern_ = 1, fill_colour_ = 15, line_width_ = 1;
};

}  // namespace gfx
}  // namespace pc
