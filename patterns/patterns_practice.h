// PATTERNS' words for the practice record. Each place the child is asked for
// is one problem: "difficulty 3 level 2 row 4: ABAB?", the DIFFICULTY option
// (2..5), the level, the row's number in the game (from 1) and the row up to
// the place asked for, its objects lettered A, B, C, D by their first showing.
// Its answers are the candidates picked with RETURN, numbered 1.. from the left.
#pragma once

#include <cstdint>

// Tells the record the place of row number row asked for now.
void tell_pattern_asked(int16_t row);
// Tells the record the candidate picked, and whether it was the right one.
void tell_pattern_picked(int16_t candidate, bool right);
