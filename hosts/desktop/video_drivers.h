// Which of SDL's video drivers the desktop host lets it try, and why none
// gave a window. A game in no window helps nobody: unless the user names
// drivers in SDL_VIDEODRIVER, SDL never falls back on those that show nothing
// (offscreen, dummy), nor tries a window system whose display is not named.
#pragma once

#include <string>

namespace hosts {

// Sets SDL's driver list before SDL starts its video. False, with the reason
// in *why, when there is no display to open a window on.
bool choose_video_drivers(std::string* why);

// Why SDL's video did not start, in words for the user.
std::string no_window_reason();

}  // namespace hosts
