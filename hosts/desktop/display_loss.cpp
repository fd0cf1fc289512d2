/*
 * Tells a lost display from an ordinary quit, by driver: under X11 a handler given to Xlib ends
 * the process itself, while under Wayland the caller asks and acts on the answer. A library
 * function that isn't found leaves that detection off.
 */
#include "hosts/desktop/display_loss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "hosts/desktop/loaded_symbol.h"

namespace hosts {

namespace {

bool driver_is(const char* name) {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, name) == 0;
}

// Xlib's int (*)(Display*), the Display left opaque.
using IoErrorHandler = int (*)(void*);

int end_on_lost_display(void*) {
    say_display_went_away();
    // _exit skips stdio's own flushing at exit, so buffered output would be lost without this.
    std::fflush(nullptr);
    _exit(1);
}

}  // namespace

void say_display_went_away() {
    std::fputs("miraboo: the display went away\n", stderr);
}

void watch_x11_display() {
    if (!driver_is("x11")) return;
    using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);
    auto set = reinterpret_cast<SetIoErrorHandler>(loaded_symbol("libX11.so.6", "XSetIOErrorHandler"));
    if (set) set(end_on_lost_display);
}

bool display_gone(SDL_Window* window) {
    if (!driver_is("wayland") || !window) return false;
    SDL_SysWMinfo info;
    // SDL checks the version stored in info before filling it, so this must come before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return false;
    // A connection the compositor closed or broke keeps the error it failed with.
    using GetError = int (*)(void*);
    auto get_error =
        reinterpret_cast<GetError>(loaded_symbol("libwayland-client.so.0", "wl_display_get_error"));
    return get_error && get_error(info.info.wl.display) != 0;
}

}  // namespace hosts
