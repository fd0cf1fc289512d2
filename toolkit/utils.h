// Small utilities: random numbers, drawing without repeats, parity, key reads.
#pragma once

#include <cstdint>

extern int16_t used_flags[40];

// The random generator: 0..32767, the same sequence for the same seed everywhere.
void random_seed(uint16_t seed);
// Seeds with the low 16 bits of the calendar time in seconds.
void random_seed_from_clock();
int16_t random_next();
int16_t random_between(int16_t lo, int16_t hi);
int16_t draw_unused(int16_t n);
int16_t is_odd(int16_t v);
int16_t is_even(int16_t v);
void exchange_values(int16_t* a, int16_t* b);
void flush_keys();
int16_t read_key();
