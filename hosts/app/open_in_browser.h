// Showing a file in the user's web browser.
#pragma once

#include <string>

namespace app {

// Starts xdg-open on path (by its argument vector, through no shell) and
// returns at once, not waiting for the browser. False when there is no
// display to show it on (DISPLAY and WAYLAND_DISPLAY unset or empty) or
// xdg-open cannot be started.
bool open_in_browser(const std::string& path);

}  // namespace app
