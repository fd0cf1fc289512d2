// The depot's machinery: the crane and its jaws, falling crates, the trap
// door, the tractor's push and the forklift that takes delivered crates away.
// The key loop sets jaw_x (134 - crane_offset) before every action.
#pragma once

#include <cstdint>

// The machinery's pictures. The crane faces right; its cable hangs at x + 44.
void draw_crane_body(int16_t x, int16_t y);
// The jaws at (jaw_x + 1, 116 + jaw_drop) on a black ground; the open ones are
// also saved into jaws_buffer.
void draw_open_jaws();
void draw_closed_jaws();
// The forklift at home (301, 179), facing left, saved into forklift_buffer.
void draw_forklift();

// Key actions.
void crane_left();
void crane_right();
void crane_up();
void crane_down();
void release_crate();
void tractor_push();

// The crane picture: body copied at 82 - crane_offset, cable, jaws XORed.
void redraw_crane();
void erase_crane();
// The answer to every move that is not allowed.
void bump();

// Crates in the jaws and on their way down.
void grab_crate(int16_t slot);
void stack_drop(int16_t slot);
// -1 (left) or +1 (right): the side of the floor crate at slot with more room.
int16_t slide_direction(int16_t slot);
void free_fall();
void settle_crate();

// The trap door and the lower floor.
void open_trap_door();
void close_trap_door();
void forklift_delivery();
void shift_lower_floor(int16_t steps);

// Slots 1..5 by crate_x, smallest first; a held crate's slot becomes the
// first empty one.
void sort_crates();
