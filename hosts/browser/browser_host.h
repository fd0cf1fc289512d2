// The browser host: the screen in the page's canvas, the speaker through Web
// Audio, the keys, taps and gamepad of the page (which also keeps the
// settings file in the browser's storage). Machine time passes only in the
// program's waits; in each wait the host gives the page back to the browser
// until real time has caught up (pacer.h), so the page never freezes and
// never spins. The page's inputs take the road of every live input
// (live_inputs.h): each reaches the machine through the clock at the machine
// time it came at, so the same inputs at the same times run as headless.
#pragma once

#include <cstdint>
#include <functional>

#include "hosts/browser/screen_painter.h"
#include "hosts/common/live_inputs.h"
#include "hosts/common/machine_clock.h"
#include "pc/host.h"
#include "pc/machine.h"

namespace hosts {

class BrowserHost final : public pc::Host, private LiveHost {
   public:
    BrowserHost();
    // The machine the page shows and the input reaches; fits the game port
    // (a gamepad may be connected at any time).
    void bind(pc::Machine& machine);
    // Called with every input from the page as it reaches the machine, its
    // at_ms the machine time it came at.
    void on_input(std::function<void(const Input&)> listener) {
        live_.on_input(std::move(listener));
    }
    // Runs action when machine time reaches at_ms (the session's own inputs,
    // such as the lock of --lock), on the machine clock.
    void at(uint64_t at_ms, std::function<void(pc::Machine&)> action) {
        clock_.at(at_ms, std::move(action));
    }

    uint64_t now_ms() override { return clock_.now_ms(); }
    void sleep_until_ms(uint64_t deadline_ms) override;
    void idle() override;
    void speaker_changed(uint32_t hz) override;
    // No text-mode console in the page: no key will come.
    int text_mode_key() override { return -1; }

   private:
    // Real milliseconds since the host started.
    double real_ms() override;
    // Takes the page's inputs (keys, modifier changes) and the gamepad's
    // state, and paints when a changed screen's frame is due.
    void serve() override;
    // Gives the page back to the browser for up to ms, less when a changed
    // screen's frame comes sooner.
    void pause(double ms, bool wake_on_input) override;

    pc::Machine* machine_ = nullptr;
    MachineClock clock_;
    LiveInputs live_{clock_, Pacer::page_lead_ms};
    double real_origin_ms_ = 0;
    double last_paint_ms_ = -1e9;
    uint16_t held_sent_ = 0;  // the held modifiers as last passed on
    ScreenPainter painter_;
};

}  // namespace hosts
