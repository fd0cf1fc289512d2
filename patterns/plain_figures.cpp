// The five plain figures of the first level: square, circle, triangle,
// octagon and trapezoid, outlined and filled.
#include "patterns/pattern_pictures.h"
#include "toolkit/arc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/macros.h"

namespace {

int16_t at(int v) {
    return static_cast<int16_t>(v);
}

// On a CGA every kind colour is 2; some figures take another so they differ.
int16_t on_cga(int16_t c, int16_t cga_colour) {
    return graph_driver == 1 ? cga_colour : c;
}

}  // namespace

void draw_square(int16_t x, int16_t y, int16_t c) {
    box(x, y, at(x + 35), at(y + 35), on_cga(c, 1), 1, 0);
    box(x, y, at(x + 35), at(y + 35), WHITE, 0, 0);
}

void draw_circle(int16_t x, int16_t y, int16_t c) {
    arc(at(x + 17), at(y + 17), 17, WHITE, 0, 0, 1.0);
    fill_area(at(x + 17), at(y + 17), c, 1, 0, WHITE);
}

void draw_triangle(int16_t x, int16_t y, int16_t c) {
    pen_to(at(x + 17), at(y + 1), WHITE);
    draw_macro("m-17,+34r34m-17,-34");
    fill_area(at(x + 17), at(y + 5), on_cga(c, 3), 1, 0, WHITE);
}

void draw_octagon(int16_t x, int16_t y, int16_t c) {
    pen_to(at(x + 12), y, YELLOW);
    draw_macro("g12d12f12r12e12u12h12l12");
    fill_area(at(x + 12), at(y + 3), on_cga(c, 1), 1, 0, YELLOW);
}

void draw_trapezoid(int16_t x, int16_t y, int16_t c) {
    pen_to(at(x + 12), y, YELLOW);
    draw_macro("m-12,+36r36m-12,-36l12");
    fill_area(at(x + 12), at(y + 3), c, 1, 0, YELLOW);
}
