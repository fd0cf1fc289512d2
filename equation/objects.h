// The eighteen counting objects of the EQUATION game: nine for addition, each
// a picture and an animation the added objects play, and nine for subtraction,
// each a picture and a take-away that removes it. PATTERNS, the picture menu
// and the praise screen draw some of them too.
//
// Every picture is a function of a reference point (x, y) on the logical
// canvas; its parts lie at fixed offsets from it. Animations draw over the
// picture already on the screen at the same point. Animations that move a
// part of the picture take an image buffer and free it before they return.
#pragma once

#include <cstdint>

#include "toolkit/canvas.h"
#include "toolkit/macros.h"

// Addition kinds.
// 1: pocket knife with both blades open; the blades fold shut.
void draw_knife(int16_t x, int16_t y, int16_t colour);
void close_knife(int16_t x, int16_t y);
// 2: crawler crane, x the left end of its track, y the ground line. Each
// drawing saves its open grab into object_buffer; lift_grab hoists it from there.
void draw_crane(int16_t x, int16_t y, int16_t colour);
void lift_grab(int16_t x, int16_t y, int16_t colour);
// 3: egg; a chick hatches from it.
void draw_egg(int16_t x, int16_t y);
void hatch_chick(int16_t x, int16_t y);
// 4: coiled snake; it raises its head, flicks its tongue and shakes its rattle.
void draw_coil(int16_t x, int16_t y, int16_t stripe, int16_t colour);
void raise_snake(int16_t x, int16_t y, int16_t stripe, int16_t colour);
// 5: closed umbrella, (x, y) the tip of its canopy; it opens.
void draw_umbrella(int16_t x, int16_t y, int16_t colour);
void open_umbrella(int16_t x, int16_t y, int16_t colour);
// 6: mailbox on its post, y the ground; the door opens, a letter shows, the flag goes up.
void draw_mailbox(int16_t x, int16_t y);
void raise_mail_flag(int16_t x, int16_t y);
// 7: horseshoe magnet, (x, y) the centre of its bend; it picks up a nail, a pin and clips.
void draw_magnet(int16_t x, int16_t y, int16_t colour);
void attract_pins(int16_t x, int16_t y);
// 8: top hat upside down, (x, y) the centre of its brim; a rabbit looks out.
void draw_top_hat(int16_t x, int16_t y, int16_t colour);
void show_rabbit(int16_t x, int16_t y);
// 9: flower pot with a seedling; a flower grows and blooms.
void draw_flower_pot(int16_t x, int16_t y);
void grow_flower(int16_t x, int16_t y, int16_t colour);

// Subtraction kinds.
// 1: snowflake, drawn middle_y higher; it falls and sinks into the ground.
void draw_snowflake(int16_t x, int16_t y);
void drop_snowflake(int16_t x, int16_t y);
// 2: bee facing left; it flies off across the left edge.
void draw_bee(int16_t x, int16_t y);
void fly_bee(int16_t x, int16_t y);
// 3: snowman (colour is not used: hat and scarf are always red); it melts.
void draw_snowman(int16_t x, int16_t y, int16_t colour);
void melt_snowman(int16_t x, int16_t y, int16_t colour);
// 4: firework rocket, (x, y) the foot of its stick; the fuse burns and it climbs away.
void draw_rocket(int16_t x, int16_t y, int16_t colour);
void launch_rocket(int16_t x, int16_t y);
// 5: slice of layer cake; it is eaten bite by bite.
void draw_cake(int16_t x, int16_t y);
void eat_cake(int16_t x, int16_t y);
// 6: fish facing right, (x, y) the centre of its body; it swims off across the right edge.
void draw_fish(int16_t x, int16_t y, int16_t colour);
void swim_fish(int16_t x, int16_t y, int16_t colour);
// 7: flag on its pole, drawn middle_y lower, the pole down to the ground line; the
// cloth sinks into the ground.
void draw_flag(int16_t x, int16_t y, int16_t colour);
void lower_flag(int16_t x, int16_t y);
// 8: anchor hanging with its ring at y 85 on a chain from (x, y); it is hauled up.
void draw_hanging_anchor(int16_t x, int16_t y);
void raise_anchor(int16_t x, int16_t y);
// The anchor alone, its ring centred at (x, ring_y).
void draw_anchor(int16_t x, int16_t ring_y);
// 9: glass of milk with a straw; the milk is drunk.
void draw_milk(int16_t x, int16_t y, int16_t colour);
void drink_milk(int16_t x, int16_t y, int16_t colour);

// Small drawing steps the pictures share.
// A solid fill from (x, y) up to the border colour.
inline void object_fill(int16_t x, int16_t y, int16_t colour, int16_t border) {
    fill_area(x, y, colour, 1, 0, border);
}
// A rectangle cleared to BLACK.
inline void object_clear(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    box(x1, y1, x2, y2, BLACK, 1, 0);
}
// Strokes drawn from (x, y) in colour.
inline void object_strokes(int16_t x, int16_t y, int16_t colour, const char* strokes) {
    pen_to(x, y, colour);
    draw_macro(strokes);
}
