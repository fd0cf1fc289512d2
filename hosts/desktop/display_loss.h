// The window system going away under the running game (the X server or the
// Wayland compositor ends): the program ends with status 1 after one line on
// stderr, "miraboo: the display went away", instead of Xlib's own message or
// SDL's quit event, which would look like the window being closed.
#pragma once

#include <SDL.h>

namespace hosts {

// Writes the line to stderr.
void say_display_went_away();

// With SDL's X11 video driver started: when Xlib loses the display
// connection, the process ends with that line and status 1 (its stdio
// streams flushed, no destructors run: Xlib's handler may not return to
// Xlib). Xlib is reached at run time, as SDL loads it; with another driver,
// or no Xlib found, nothing changes.
void watch_x11_display();

// Whether the display the window is on is gone, asked when SDL sends its quit
// event: on Wayland, whether the window's connection to the compositor has
// failed (SDL sends that event when the compositor closes or breaks it, as
// it does for a signal or a closed window, which leave the connection
// whole). false with other drivers, or without a window.
bool display_gone(SDL_Window* window);

}  // namespace hosts
