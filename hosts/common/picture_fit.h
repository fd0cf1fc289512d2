// Where the screen goes in the window. The screen (320x200 or 640x200) is
// shown as a 4:3 picture, as large as the window allows, centred between
// black bars. It is first enlarged by whole factors, each pixel a block of
// equal size, to at least the picture's size, and that image is then fitted
// to the picture smoothly; so pixels stay sharp and all equally wide.
#pragma once

#include <string>

namespace hosts {

struct PictureFit {
    int x = 0, y = 0, width = 0, height = 0;  // the picture in the window
    int factor_x = 1, factor_y = 1;           // whole enlargement of each screen pixel
};

PictureFit fit_picture(int window_width, int window_height, int screen_width, int screen_height);

// Every window is at least this large: one window pixel for each of the 640
// columns of the widest screen (EGA, text mode), 4:3; on a display smaller
// than that, as large as the display (initial_window).
constexpr int min_window_width = 640, min_window_height = 480;

struct WindowSize {
    int width = 0, height = 0;
};

// The largest whole factor N for which N times the least size fits within
// display_width x display_height; 0 when not even the least size fits or the
// display's size is unknown (0).
int fitting_factor(int display_width, int display_height);

// The largest exactly 4:3 size (a multiple of 4x3) within width x height.
WindowSize largest_4_3(int width, int height);

// The window at start, and the least size it may be made.
struct InitialWindow {
    WindowSize size;
    WindowSize minimum;
    // One line for stderr when --scale did not fit the display, without its
    // line end ("miraboo: --scale=3 does not fit the screen (1280x720); using
    // 1"); empty otherwise.
    std::string note;
};

// The window for the --scale option (scale N > 0: N window pixels for each of
// the widest screen's columns, N times the least size; 0 when not given) on a
// display whose usable area is display_width x display_height (0 when
// unknown). Without a scale, the largest whole factor of the least size that
// fits the display. A scale too large for the display is reduced to that
// factor, with a note. Where not even the least size fits, the largest 4:3
// size that does, which is then also the minimum; else the minimum is the
// least size. On a display of unknown size, N (or 1) times the least size.
InitialWindow initial_window(int scale, int display_width, int display_height);

}  // namespace hosts
