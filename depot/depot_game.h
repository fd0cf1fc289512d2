// FREIGHT DEPOT's flow: loads of crates, truck problems, checks of the floor
// and the count of deliveries. depot_game() itself is declared with the other
// games in shell/games.h.
#pragma once

#include <cstdint>

// Fills the empty slots with crates_gone new crates from x 54 rightwards, then
// crates_gone = 0.
void new_load();
// Draws the empty truck and a new problem on its bed (SUB, ADD, MIXED).
void new_truck_problem();
// Sets even_present and odd_present from the floor; in EVEN or ODD with no
// wanted crate left, crates_gone = 5.
void parity_check();
// Counts a delivery: delivered += 1, its mark in the LOADS/BOXES box, and the
// parity check in EVEN and ODD.
void tally_mark();
// The crane lowers its cable and a white board with the praise rises.
void depot_win();
