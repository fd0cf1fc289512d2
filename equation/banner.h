// The banner that opens each problem or scene: a clear screen, the separator
// band above the equation line and the status line with the title and keys.
#pragma once

#include <cstdint>

// palette: the CGA palette of the picture that follows; line_colour: the band's.
void game_banner(int16_t palette, int16_t line_colour);
