// Music and sound effects on the speaker: the play-macro language, single
// tones and the sound switch.
#pragma once

#include <cstdint>

extern int16_t sound_on;  // 1: the speaker sounds; timing is the same either way
// Play state; kept from one macro to the next.
extern int16_t play_octave, play_tempo, play_length;
extern char play_mode;  // 'N' normal, 'S' staccato, 'L' legato

extern const uint16_t note_frequency[84];

// Plays the macro, blocking until done; the speaker is off afterwards.
void play_macro(const char* text);
// freq hertz for ticks * 55 ms (silent below 62 Hz or with sound off).
void tone(uint16_t freq, uint16_t ticks);
// The Alt-S handler: flips sound_on and shows the banner for 1.5 s.
void sound_switch(int16_t x);
