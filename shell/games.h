// The four games the main loop runs, and the praise screen after a game.
// None takes arguments or returns a value: a game reads game_settings and
// reports a stop only by leaving abort_flag set.
#pragma once

#include <cstdint>

void equation_game();      // game 1, EQUATION
void construction_game();  // game 2, CONSTRUCT
void depot_game();         // game 3, FREIGHT DEPOT
void patterns_game();      // game 4, PATTERNS
// The praise after a game played to its end (games 1, 2 and 4).
void praise_screen(int16_t game);

// The main loop's table of games, by game number - 1: the NumLock state the
// game wants (1: on, the keypad types digits; 0: off, it gives arrows) and its
// entry.
struct GameEntry {
    int16_t numlock;
    void (*play)();
};
extern GameEntry game_table[4];
// What the main loop shows after a game played to its end.
extern void (*praise_entry)(int16_t game);
