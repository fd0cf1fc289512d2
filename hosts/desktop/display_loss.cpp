#include "hosts/desktop/display_loss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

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
    std::fflush(nullptr);
    _exit(1);
}

}  // namespace

void say_display_went_away() {
    std::fputs("miraboo: the display went away\n", stderr);
}

void watch_x11_display() {
    if (!driver_is("x11")) return;
    // SDL opened libX11 with its symbols kept to itself; this finds that copy.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return;
    using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);
    auto set = reinterpret_cast<SetIoErrorHandler>(dlsym(xlib, "XSetIOErrorHandler"));
    if (set) set(end_on_lost_display);
    dlclose(xlib);  // SDL's own reference keeps it loaded
}

bool display_gone(SDL_Window* window) {
    if (!driver_is("wayland") || !window) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return false;
    // A connection the compositor closed or broke keeps the error it failed
    // with; libwayland-client is the copy SDL loaded.
    void* wayland = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!wayland) return false;
    using GetError = int (*)(void*);
    auto get_error = reinterpret_cast<GetError>(dlsym(wayland, "wl_display_get_error"));
    const bool gone = get_error && get_error(info.info.wl.display) != 0;
    dlclose(wayland);  // SDL's own reference keeps it loaded
    return gone;
}

}  // namespace hosts
