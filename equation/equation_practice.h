// The equation games' words for the practice record: the equation as the
// child sees it, and each answer keyed.
#pragma once

#include <cstdint>

// CONSTRUCT: the number of the scene being built (1..12 in its scene table),
// which names the scene before each of its problems.
extern int16_t practice_scene;

// Tells the record the equation on the screen, before the missing number's
// place is shifted: "3 + ? = 7", "9 - 4 = ?"; in CONSTRUCT "scene 4: 3 + ? = 7".
void tell_equation_shown();

// Tells the record a key of the answer entry at digit place (0 or 1) of the
// count digits wanted: a digit key is an answer, the digits already keyed and
// this one ("13" for 12 after the 1), right when it completes the number; a
// right first digit of two is not an answer yet. Keys without a digit are no
// answer; a digit keyed again is (the child typed it again).
void tell_digit_keyed(const char* digits, int16_t place, int16_t count, int16_t ch);
