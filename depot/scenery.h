// The still pictures of FREIGHT DEPOT: the building with its sign, floors,
// trap door, job label and tally box, the job order card, the truck and the
// wheels it shares with the forklift. They draw in frame_colour, label_colour
// and label_text_colour (depot/depot_state.h), which set_scenery_colours picks.
#pragma once

#include <cstdint>

// Frame LIGHTGRAY, label LIGHTBLUE, label text WHITE; on a CGA LIGHTGREEN,
// LIGHTRED, BLACK.
void set_scenery_colours();
// The key hints on row 25, the building, sign, trap door, job label, tally
// box, the crane at (100, 96) with open jaws, and the job order card.
void draw_depot_screen();
void draw_depot_sign(int16_t colour);
// The clipboard with the order for operation (no text outside 1..6).
void draw_job_card();
// Removes the card and mends the upper floor's two lines under it.
void erase_job_card();
// The empty truck at (100, 179), cab on the left, its bed at y 170..171.
void draw_truck();
// A filled wheel of radius r standing on y at x + dx, with a black hub.
void draw_wheel(int16_t r, int16_t x, int16_t y, int16_t dx);
// Two wheels of radius 3, at x + dx and x + dx + 9.
void draw_wheel_pair(int16_t x, int16_t y, int16_t dx);
