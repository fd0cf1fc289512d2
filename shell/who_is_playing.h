// "Who is playing?": the screen that opens the program when the host offers
// players. A framed header in big lettering as on the title, then each name on
// a numbered line ("1 Anna", "2 Ben", ...), the line marked by a small arrow;
// a footer says what to press.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The most names the screen shows (one digit each).
constexpr int16_t who_is_playing_max_names = 9;

// The rows of the 8x8 grid the lines of count names stand on: line i at
// who_is_playing_row(i, count).
int16_t who_is_playing_row(int16_t i, int16_t count);

// Shows the first nine names (each in the PC's characters; at least one) and
// waits for the choice, which it returns as an index into names: the digit
// of a line; or the Up and Down arrows (round from the last line to the first
// and back) moving the mark and Space or Enter taking the marked line; or,
// when the machine has a game port, the stick up and down and either button
// the same way (each push counts once, however long it is held). The hot keys
// are served as in the menus (F1 help, ESC the exit prompt, Alt-S sound).
int16_t who_is_playing(const std::vector<std::string>& names);
