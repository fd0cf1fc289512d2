// The PATTERNS crane with its grab, and the upright pencil (both also drawn
// by the picture menu).
#pragma once

#include <cstdint>

// The crane facing left, boom raised to the upper left; (x, y) is the left
// end of its tracks. Its open jaws hang at open_jaws(x - 22, y - 49, c, -1).
void draw_pattern_crane(int16_t x, int16_t y, int16_t colour);
// The grab open or shut, drop pixels below its rest place. The 3-pixel cable
// stub above it is LIGHTGRAY whatever the colour, so erasing the jaws with
// BLACK leaves the cable.
void open_jaws(int16_t x, int16_t y, int16_t colour, int16_t drop);
void closed_jaws(int16_t x, int16_t y, int16_t colour, int16_t drop);
// An upright pencil, point down, its body extra pixels longer than the shortest.
void draw_pencil(int16_t x, int16_t y, int16_t extra);
// The crane at work, its jaws hanging at open_jaws(x, y, colour, 0): they go
// down 15 points, shut, and come back up to 3 points above where they started.
void close_grab(int16_t x, int16_t y, int16_t colour);
