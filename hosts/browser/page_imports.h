// What the host asks of the page: the functions of glue.js, which hand each
// request to the page's script (page.js). They never block, but mb_wait.
#pragma once

#include <cstdint>

extern "C" {

// Rows y0 .. y0 + rows - 1 of a width x height screen changed: rgba holds
// their pixels, 4 bytes each (red, green, blue, 255), row after row.
void mb_paint(int y0, int rows, int width, int height, const uint8_t* rgba);

// Gives the page back to the browser for up to ms milliseconds; with
// wake_on_input, the first key, tap or gamepad event ends it sooner.
void mb_wait(double ms, int wake_on_input);

// Milliseconds of the page's monotonic clock.
double mb_real_ms();

// The oldest input the page holds: fills five ints (kind, scan, grey,
// modifiers held, typed character) and returns 1, or returns 0 when none.
// Kinds are those of page_input.h.
int mb_next_input(int* event);

// The first gamepad as the game port: fills x, y (-32768..32767), button 1,
// button 2 and returns 1; 0 when no gamepad is connected.
int mb_gamepad(int* state);

// The speaker: a square wave of hz hertz (0 = silent) from machine time ms on.
void mb_speaker(double ms, uint32_t hz);

// A test run's shot time came: the page keeps its screen under this name.
void mb_shot(const char* name);

// The program ended with this exit status.
void mb_exited(int status);
}
