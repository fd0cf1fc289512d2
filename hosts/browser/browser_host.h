// The browser host: the screen in the page's canvas, the speaker through Web
// Audio, the keys, taps and gamepad of the page, the settings file in the
// browser's storage. Machine time passes only in the program's waits; at the
// end of each wait the host gives the page back to the browser until real
// time has caught up, so the page never freezes and never spins.
#pragma once

#include <cstdint>

#include "hosts/browser/screen_painter.h"
#include "hosts/browser/settings_mirror.h"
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
    // of keys delivered.
    int serve();
    // Gives the page back to the browser until real time reaches until_ms;
    // with stop_on_key, until a key comes first. Returns the real time then.
    double pace(uint64_t until_ms, bool stop_on_key);

    pc::Machine* machine_ = nullptr;
    MachineClock clock_;
    double real_origin_ms_ = 0;
    double last_paint_ms_ = -1e9;
    bool gamepad_seen_ = false;
    ScreenPainter painter_;
    SettingsMirror settings_;
};

}  // namespace hosts
