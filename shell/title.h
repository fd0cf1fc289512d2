// The title screen: the program's name in a framed header, the credit and
// notice lines, and the bulldozer that pushes 2+2=? into place over and over.
#pragma once

#include <cstdint>

// The texts of the header (the text menu shows the notice too): the notice
// is two halves side by side, or one short line where room is scarce.
extern const char* const title_credit;
extern const char* const notice_left;
extern const char* const notice_right;
extern const char* const notice_short;

// Shows the title until a key or the joystick comes; returns 8 (picture menu).
int16_t title_screen();
// The bulldozer pushes the glyph in front of its blade left until the image's
// left edge reaches target, then backs away; 9 when input came meanwhile.
int16_t push_glyph(int16_t target);
