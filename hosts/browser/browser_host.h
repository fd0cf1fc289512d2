// The browser host: the screen in the page's canvas, the speaker through Web
// Audio, the keys, taps and gamepad of the page (which also keeps the
// settings file in the browser's storage). Machine time passes only in the program's waits; at the
// end of each wait the host gives the page back to the browser until real
// time has caught up, so the page never freezes and never spins.
#pragma once

#include <cstdint>

#include "hosts/browser/screen_painter.h"
#include "hosts/common/machine_clock.h"
#include "pc/host.h"
#include "pc/machine.h"

namespace hosts {

class BrowserHost : public pc::Host {
   public:
    BrowserHost();
    // The machine the page shows and the input reaches; fits the game port
    // (a gamepad may be connected at any time).
    void bind(pc::Machine& machine);

    uint64_t now_ms() override { return clock_.now_ms(); }
    void sleep_until_ms(uint64_t deadline_ms) override;
    void idle() override;
    void speaker_changed(uint32_t hz) override;
    // No text-mode console in the page: no key will come.
    int text_mode_key() override { return -1; }

   private:
    // Real milliseconds on the machine's scale.
    double real_ms() const;
    // Takes the page's input, polls the gamepad, paints when due; the number
    // of inputs delivered (keys, modifier changes, a changed game port).
    int serve();
    // Gives the page back to the browser until real time reaches until_ms
    // (UINT64_MAX: never), less the lead the machine may have; with
    // stop_on_input, until an input comes first. Returns the real time then,
    // or until_ms when real time is within the lead of it.
    double pace(uint64_t until_ms, bool stop_on_input);

    pc::Machine* machine_ = nullptr;
    MachineClock clock_;
    double real_origin_ms_ = 0;
    double last_paint_ms_ = -1e9;
    bool gamepad_seen_ = false;
    uint16_t held_sent_ = 0;  // the held modifiers as last passed on
    ScreenPainter painter_;
};

}  // namespace hosts
