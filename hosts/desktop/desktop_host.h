// The desktop host: an SDL2 window showing the screen, the speaker through
// SDL audio, the keyboard, and a joystick or game controller as the game port.
// This header names no SDL type, so the app can include it without SDL.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "hosts/common/key_script.h"
#include "pc/host.h"
#include "pc/machine.h"

namespace hosts {

struct DesktopOptions {
    bool mute = false;        // no sound device output (the speaker still "sounds")
    bool fullscreen = false;  // start in full screen (F11 or Alt+Enter toggles)
    int scale = 0;            // initial window size as a multiple of 640x480; 0 = fit the desktop
    // A replay plays: the window passes no key, held modifier, stick or
    // button on to the game, and a controller fits no game port; closing the
    // window and the window's own keys (full screen) still work.
    bool replay = false;
    // Locked for a child (--lock): the window starts in full screen, its own
    // keys (full screen) do nothing and closing it is refused, until
    // Shift+Ctrl+Esc (lifts_lock) lifts the lock.
    bool lock = false;
    // The window's icon, icon_size x icon_size pixels 0xAARRGGBB row by row, read
    // while the window opens; none when null.
    const uint32_t* icon_argb = nullptr;
    int icon_size = 0;
};

class DesktopHost : public pc::Host {
   public:
    // Opens the window (and the sound device unless muted). Returns null and
    // sets *error when SDL cannot give a window.
    static std::unique_ptr<DesktopHost> open(const DesktopOptions& options, std::string* error);

    // The machine the window shows and the keyboard and stick reach.
    virtual void bind(pc::Machine& machine) = 0;
    // Runs action when machine time reaches at_ms (scripted keys, shots). The
    // host keeps machine time on the machine's clock (hosts::MachineClock),
    // paced so that it never runs ahead of real time.
    virtual void at(uint64_t at_ms, std::function<void(pc::Machine&)> action) = 0;
    // Called with (machine ms, hz) for every speaker change.
    virtual void on_sound(std::function<void(uint64_t, uint32_t)> listener) = 0;
    // Called with every input from the window, keyboard or controllers as it
    // reaches the machine, its at_ms the machine time it came at.
    virtual void on_input(std::function<void(const Input&)> listener) = 0;
    // The program has ended and the process ends next: takes the window off
    // the screen and stops the sound at once. The host may then be left to
    // the process's end instead of destroyed (the window system and the sound
    // server let go of both at once then, where an orderly teardown keeps the
    // player waiting); destroying it stays safe.
    virtual void leave() = 0;
};

}  // namespace hosts
