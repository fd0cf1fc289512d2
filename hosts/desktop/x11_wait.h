// Sleeping on the X server's connection itself. SDL's own wait fills its
// queue before it sleeps and again when it wakes, each time asking the
// server, the controllers' device list and the input method; on an animated
// screen that is most of what a tick costs. Sleeping in poll() on the
// connection wakes for what the server sends and costs nothing else; the
// host fills SDL's queue only when something came (or may have: see
// pending).
#pragma once

#include <SDL.h>

#include <memory>

namespace hosts {

class X11Wait {
   public:
    // The wait on the window's X connection; null when the window is not an
    // X11 one (SDL's own wait serves then).
    static std::unique_ptr<X11Wait> open(SDL_Window* window);

    // Whether events wait to be taken: sends what Xlib holds for the server
    // and reads what the connection has, without waiting (events that came
    // with the reply to one of SDL's requests are read already, so the
    // connection will not show them again).
    bool pending() const;
    // Sleeps until the connection has something to read, or timeout_ms
    // (at least 0) has passed: true unless the time ran out with nothing
    // (a signal also ends the sleep, so that SDL can see it).
    bool sleep(int timeout_ms) const;

   private:
    using Pending = int (*)(void*);  // XPending, the Display left opaque
    X11Wait(void* display, int fd, Pending pending)
        : display_(display), fd_(fd), pending_(pending) {}
    void* display_;
    int fd_;
    Pending pending_;
};

}  // namespace hosts
