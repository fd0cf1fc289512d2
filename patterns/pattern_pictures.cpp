// The kinds of the picture rows: where each stands and how wide a place it
// takes, and which picture draws it.
#include "patterns/pattern_pictures.h"

#include "equation/objects.h"
#include "patterns/crane.h"
#include "patterns/patterns_game.h"
#include "toolkit/canvas.h"

// Places and draws the objects of the picture rows from two tables and a switch, all indexed by
// the same kind number. The widths also set the row's gap and the selection box, so a changed
// entry moves more than its own picture. Four objects 36 wide leave a gap of (320 - 144) / 5 = 35.
const int16_t object_width[pattern_kind_count + 1] = {0,  36, 36, 36, 36, 36, 45, 45, 45,
                                                      45, 42, 42, 40, 35, 35, 35, 28, 35,
                                                      34, 21, 25, 32, 35, 30, 20};
const int16_t object_top[pattern_kind_count + 1] = {0,  40, 40, 40, 40, 40, 30, 30, 30,
                                                    98, 30, 40, 55, 55, 62, 43, 30, 30,
                                                    30, 30, 30, 30, 30, 30, 30};

void draw_pattern_object(int16_t kind, int16_t x, int16_t y) {
    // Guards the table lookup below; kind 0 marks the unused places of a row and draws nothing.
    if (kind < 1 || kind > pattern_kind_count) return;
    // Read from the table, so a candidate has the same colour as its kind in the row.
    const int16_t c = kind_colour[kind];
    auto at = [](int v) { return static_cast<int16_t>(v); };
    switch (kind) {
        case 1:
            draw_square(x, y, c);
            break;
        case 2:
            draw_circle(x, y, c);
            break;
        case 3:
            draw_triangle(x, y, c);
            break;
        case 4:
            draw_octagon(x, y, c);
            break;
        case 5:
            draw_trapezoid(x, y, c);
            break;
        case 6:
            draw_knife(x, y, c);
            break;
        case 7:
            draw_pattern_crane(at(x + 22), at(y + 50), c);
            break;
        case 8:
            draw_egg(at(x + 5), at(y + 20));
            break;
        case 9:
            draw_coil(at(x + 11), y, WHITE, c);
            break;
        case 10:
            draw_umbrella(at(x + 20), at(y + 10), c);
            break;
        case 11:
            draw_magnet(at(x + 21), at(y + 8), c);
            break;
        case 12:
            draw_top_hat(at(x + 20), y, c);
            break;
        case 13:
            draw_flower_pot(at(x + 14), y);
            break;
        case 14:
            draw_snowman(at(x + 18), y, c);
            break;
        case 15:
            draw_milk(at(x + 16), y, c);
            break;
        case 16:
            // Each offset turns the left edge into the picture's own reference: the glass is
            // centred at x + 23, so -9 puts it at 14, the middle of the width 28.
            draw_light_bulb(at(x - 9), y);
            break;
        case 17:
            draw_wheat(at(x - 8), y);
            break;
        case 18:
            draw_grapes(at(x - 7), y, c);
            break;
        case 19:
            draw_spade(at(x - 10), y);
            break;
        case 20:
            draw_rose(at(x - 8), y, c);
            break;
        case 21:
            draw_fish_hook(x, y, c);
            break;
        case 22:
            draw_tin_can(at(x - 8), y, c);
            break;
        case 23:
            // The body has its centre at x + 22 and radius 15, so -7 makes it span 0 to 30, the
            // kept width.
            draw_spinning_top(at(x - 7), y, c);
            break;
        case 24:
            draw_pencil(x, y, 20);
            break;
    }
}
