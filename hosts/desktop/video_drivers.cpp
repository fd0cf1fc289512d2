/*
 * Decides which SDL video drivers may be tried, and turns a failed start into a sentence for the
 * user. choose_video_drivers walks the drivers built into SDL, drops those that could show no
 * window here and gives SDL the rest as one comma-separated hint, so it has to run before SDL's
 * video starts. no_window_reason reads the same environment variables again, and also supplies the
 * text when no display is named.
 */
#include "hosts/desktop/video_drivers.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace hosts {

namespace {

// X11 and Wayland name their display in the environment.
#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
constexpr bool displays_by_environment = true;
#else
constexpr bool displays_by_environment = false;
#endif

// An empty variable counts as unset, so DISPLAY="" is treated like no DISPLAY at all.
const char* env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

bool shows_nothing(const char* driver) {
    return !std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy");
}

// A window system whose display the environment does not name: trying it
// only prints its own complaints.
bool not_named(const char* driver) {
    if (!displays_by_environment) return false;
    if (!std::strcmp(driver, "x11")) return !env("DISPLAY");
    if (!std::strcmp(driver, "wayland")) return !env("WAYLAND_DISPLAY");
    return false;
}

}  // namespace

bool choose_video_drivers(std::string* why) {
    if (env("SDL_VIDEODRIVER")) return true;  // the user's choice
    // not_named drops only x11 and wayland; leaving here keeps the other listed drivers from being
    // tried too.
    if (displays_by_environment && !env("DISPLAY") && !env("WAYLAND_DISPLAY")) {
        if (why) *why = no_window_reason();
        return false;
    }
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (!name || shows_nothing(name) || not_named(name)) continue;
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    if (drivers.empty()) {
        if (why) *why = "this SDL has no video driver that shows a window";
        return false;
    }
    // The loop kept SDL's own order, and SDL tries the names from left to right.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    return true;
}

std::string no_window_reason() {
    if (env("SDL_VIDEODRIVER") || !displays_by_environment) return SDL_GetError();
    const char* x = env("DISPLAY");
    const char* wayland = env("WAYLAND_DISPLAY");
    if (!x && !wayland) return "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    std::string reason = "the display ";
    if (x) reason += std::string("DISPLAY=") + x;
    if (x && wayland) reason += " or ";
    if (wayland) reason += std::string("WAYLAND_DISPLAY=") + wayland;
    return reason + " cannot be reached";
}

}  // namespace hosts
