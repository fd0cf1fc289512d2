// FREIGHT DEPOT's words for the practice record. Each delivery is one
// problem: the job order and what the child has to deliver,
//   SUB, ADD, MIXED  the truck's problem: "job ADD: 3 + 4 = ?", "job SUB: 9 - 2 = ?"
//   ORDER            the smallest crate, of the crates on the floor from left
//                    to right: "job ORDER: crate 2 of 7 2 9 5 11"
//   EVEN, ODD        the wanted crates, of those on the floor:
//                    "job EVEN: crate 4 or 6 of 3 4 7 6 9", "job ODD: crate 3 of 3 4 6"
// and its answers, the numbers of the crates dropped over the trap door (one
// that lands on the closed door is a wrong one; the one that falls through,
// the right one).
#pragma once

#include <cstdint>

// A new game: no problem asked yet.
void forget_depot_job();
// Before the child's next key: when no problem is open and the floor has a
// crate to deliver, tells the record the one asked for now.
void tell_depot_job();
// A crate dropped over the trap door, and whether it fell through.
void tell_crate_dropped(int16_t number, bool passed);
