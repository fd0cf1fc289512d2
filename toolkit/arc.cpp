// arc: radii and angles for the graphics library's ellipse, or for our own
// tracer on the Tandy back-end.
#include "toolkit/arc.h"

#include "platform/bios.h"
#include "platform/graphics.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

namespace {

constexpr double full_turn = 6.2831;
constexpr double degrees_per_radian = 57.295827908797776;

// Truncates towards zero into 16 bits; what does not fit (or is no number)
// gives -32768, the 8087's "integer indefinite".
int16_t trunc16(double v) {
    if (!(v > -32769.0 && v < 32768.0)) return INT16_MIN;
    return static_cast<int16_t>(v);
}

}  // namespace

void arc(int16_t x, int16_t y, int16_t radius, int16_t colour, double start, double end,
         double aspect) {
    if (!(aspect > 0.0) || radius <= 0) return;
    int16_t x_radius = static_cast<int16_t>(radius * scale_x);
    int16_t y_radius = radius;
    if (aspect < 1.0) y_radius = trunc16(radius * aspect);
    if (aspect > 1.0) x_radius = trunc16(static_cast<double>(x_radius) / aspect);
    if (end == 0.0) end = full_turn;
    if (x_radius == 0) x_radius = 1;
    if (y_radius == 0) y_radius = 1;

    pen_x = x;
    pen_y = y;
    set_colour(colour);

    int16_t start_deg = trunc16(start * degrees_per_radian + 0.5);
    int16_t end_deg = trunc16(end * degrees_per_radian + 0.5);
    if (ext_mode) {
        platform::Regs r;
        r.ax = 0xDD08;
        r.si = static_cast<uint16_t>(x);
        r.di = static_cast<uint16_t>(y);
        platform::int10(r);
        trace_ellipse(x_radius, y_radius, start_deg, end_deg, x, y);
    } else {
        platform::graphics::ellipse(x * scale_x, y * scale_y, start_deg, end_deg, x_radius,
                                    y_radius);
    }
}
