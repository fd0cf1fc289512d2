// The framed band the title screen's name stands in, which the "who is
// playing?" screen wears too: a light blue band in a white double frame
// (CGA: the frame in the palette's colour 1, the band unfilled).
#pragma once

#include <cstdint>

// Draws the band from the top of the screen down to row bottom (the outer
// frame's lower edge).
void draw_title_band(int16_t bottom);
