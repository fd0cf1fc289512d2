// The depot's bulldozer, facing right with its blade in front, and the praise
// screen's drive off to the right.
#pragma once

#include <cstdint>

void draw_tractor(int16_t x, int16_t y);
// Moves the tractor drawn at (x, y) right 5 at a time, with its engine sound,
// until it reaches x 280, then removes it.
void drive_off(int16_t x, int16_t y);
