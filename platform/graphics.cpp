/*
 * Passes each drawing call on to the Graphics object of the attached machine, reached through g().
 * Colour, viewport and the rest of the drawing state are therefore the machine's, and nothing is
 * cached here. The two static calls, error_text and image_size, do not go through g().
 */
#include "platform/graphics.h"

#include "pc/machine.h"
#include "platform/attach.h"

namespace platform::graphics {

// Looked up on each call, so attaching another machine redirects the very next drawing call; with
// none attached the program aborts.
static pc::gfx::Graphics& g() {
    return machine().graphics;
}

// Both pointers must be valid. The mode is set to 0 whatever the driver, a negative one included.
void detect(int* driver, int* mode) {
    *driver = g().detect();
    *mode = 0;
}
void init(int driver, int mode) {
    // Nothing is returned here; the caller asks result() afterwards.
    g().init(driver, mode);
}
int result() {
    return g().result();
}
const char* error_text(int code) {
    return pc::gfx::Graphics::error_text(code);
}
void set_mode(int mode) {
    g().set_mode(mode);
}
void close() {
    g().close();
}
int max_x() {
    return g().max_x();
}
int max_y() {
    return g().max_y();
}
void set_viewport(int x1, int y1, int x2, int y2, bool clip) {
    g().set_viewport(x1, y1, x2, y2, clip);
}
void set_colour(int colour) {
    g().set_colour(colour);
}
void set_fill_style(int pattern, int colour) {
    g().set_fill_style(pattern, colour);
}
void set_line_width(int width) {
    g().set_line_width(width);
}
void put_pixel(int x, int y, int colour) {
    g().put_pixel(x, y, colour);
}
int get_pixel(int x, int y) {
    return g().get_pixel(x, y);
}
void line(int x1, int y1, int x2, int y2) {
    g().line(x1, y1, x2, y2);
}
void rectangle(int x1, int y1, int x2, int y2) {
    g().rectangle(x1, y1, x2, y2);
}
void bar(int x1, int y1, int x2, int y2) {
    g().bar(x1, y1, x2, y2);
}
void flood_fill(int x, int y, int border) {
    g().flood_fill(x, y, border);
}
void ellipse(int x, int y, int start_deg, int end_deg, int x_radius, int y_radius) {
    g().ellipse(x, y, start_deg, end_deg, x_radius, y_radius);
}
void out_text(int x, int y, const char* text) {
    g().out_text(x, y, text);
}
int text_height() {
    return g().text_height();
}
size_t image_size(int x1, int y1, int x2, int y2) {
    return pc::gfx::Graphics::image_size(x1, y1, x2, y2);
}
void get_image(int x1, int y1, int x2, int y2, void* buffer) {
    // The buffer belongs to the caller, who sizes it with image_size for the same four corners.
    g().get_image(x1, y1, x2, y2, buffer);
}
void put_image(int x, int y, const void* buffer, int op) {
    g().put_image(x, y, buffer, op);
}

}  // namespace platform::graphics
