/*
 * Finds the X connection behind an SDL window and waits on it with poll(), using Xlib's XPending
 * to check for events already read.
 */
#include "hosts/desktop/x11_wait.h"

#include <SDL_syswm.h>
#include <poll.h>

#include "hosts/desktop/loaded_symbol.h"

namespace hosts {

std::unique_ptr<X11Wait> X11Wait::open(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL checks this version before filling info, so it must be set first.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
        !info.info.x11.display)
        return nullptr;
    auto pending = reinterpret_cast<Pending>(loaded_symbol("libX11.so.6", "XPending"));
    if (!pending) return nullptr;
    Display* display = info.info.x11.display;
    return std::unique_ptr<X11Wait>(new X11Wait(display, ConnectionNumber(display), pending));
#else
    (void)window;
    return nullptr;
#endif
}

bool X11Wait::pending() const {
    return pending_(display_) > 0;
}

bool X11Wait::sleep(int timeout_ms) const {
    pollfd connection{fd_, POLLIN, 0};
    // A negative timeout would make poll() wait without limit, so it becomes 0. An interrupted
    // poll() returns -1, which counts as true.
    return poll(&connection, 1, timeout_ms < 0 ? 0 : timeout_ms) != 0;
}

}  // namespace hosts
