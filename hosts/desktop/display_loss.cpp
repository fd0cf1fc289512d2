#include "hosts/desktop/display_loss.h"

#include <SDL.h>
#include <dlfcn.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace hosts {

namespace {

// How long a compositor may take to answer before it counts as gone.
constexpr int answer_wait_ms = 2000;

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

// The path of the compositor's socket, as libwayland-client finds it; empty
// when it cannot be told (a connection handed over in WAYLAND_SOCKET).
std::string wayland_socket_path() {
    if (std::getenv("WAYLAND_SOCKET")) return "";
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name) name = "wayland-0";
    if (name[0] == '/') return name;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return "";
    return std::string(runtime) + "/" + name;
}

// Whether the compositor at the socket path answers: a connection to it
// takes a wl_display.sync request and brings an event back within
// answer_wait_ms. (A compositor shutting down may still take connections
// after it let its clients go, but it no longer answers them.)
bool compositor_answers(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) return true;  // cannot tell
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return true;
    bool answers = false;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
        // The wire format: the object (1, the display), the message's size in
        // bytes and its opcode (0, sync), the new callback object's id.
        const uint32_t sync[3] = {1, 12u << 16 | 0u, 2};
        pollfd reply{fd, POLLIN, 0};
        char event[64];
        answers = send(fd, sync, sizeof(sync), MSG_NOSIGNAL) == sizeof(sync) &&
                  poll(&reply, 1, answer_wait_ms) == 1 && recv(fd, event, sizeof(event), 0) > 0;
    }
    close(fd);
    return answers;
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

bool display_gone() {
    if (!driver_is("wayland")) return false;
    const std::string path = wayland_socket_path();
    return !path.empty() && !compositor_answers(path);
}

}  // namespace hosts
