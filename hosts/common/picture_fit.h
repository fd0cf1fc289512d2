// Where the screen goes in the window. The screen (320x200 or 640x200) is
// shown as a 4:3 picture, as large as the window allows, centred between
// black bars. It is first enlarged by whole factors, each pixel a block of
// equal size, to at least the picture's size, and that image is then fitted
// to the picture smoothly; so pixels stay sharp and all equally wide.
#pragma once

namespace hosts {

struct PictureFit {
    int x = 0, y = 0, width = 0, height = 0;  // the picture in the window
    int factor_x = 1, factor_y = 1;           // whole enlargement of each screen pixel
};

PictureFit fit_picture(int window_width, int window_height, int screen_width, int screen_height);

// The window size multiple (of 320x240) that fits a display: the largest that
// stays within 80% of it in both directions, at least 1.
int fitting_scale(int display_width, int display_height);

// Every window is at least this large: one window pixel for each of the 640
// columns of the widest screen (EGA, text mode), 4:3.
constexpr int min_window_width = 640, min_window_height = 480;

struct WindowSize {
    int width = 0, height = 0;
};

// The window's size at start. scale N > 0 (the --scale option): N window
// pixels for each of the widest screen's columns, N times the least size.
// scale 0: the fitting_scale multiple of 320x240 for the display (of unknown
// size when 0), never below the least size.
WindowSize initial_window_size(int scale, int display_width, int display_height);

}  // namespace hosts
