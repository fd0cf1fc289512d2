// The desktop host on SDL2: the machine clock paced against the real clock,
// waits that sleep while they serve the window, the keyboard and the
// controllers, and the speaker on the sound device.
//
// Machine time passes only in waits and never runs ahead of real time: a wait
// ends when real time has caught up with the machine time it ends at (at once
// when the machine lags). An input that arrives during a wait from s to e
// comes at the machine time clamp(real time, s + 1, e); one that arrives
// between waits, in the next wait. An idle ends at its first input. Inputs
// reach the machine through the clock at those times, so a headless host given
// the same inputs at the same times runs the same.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "hosts/common/layout_key.h"
#include "hosts/common/machine_clock.h"
#include "hosts/desktop/audio.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/joystick.h"
#include "hosts/desktop/video.h"

namespace hosts {

class SdlHost final : public DesktopHost {
   public:
    // sound: open the sound device, once the first picture is shown (so
    // that the window comes up without waiting for the sound server).
    SdlHost(std::unique_ptr<Video> video, bool sound, uint64_t start_ticks);
    ~SdlHost() override;

    void bind(pc::Machine& machine) override;
    void at(uint64_t at_ms, std::function<void(pc::Machine&)> action) override;
    void on_sound(std::function<void(uint64_t, uint32_t)> listener) override {
        sound_listener_ = std::move(listener);
    }

    void on_input(std::function<void(const Input&)> listener) override {
        input_listener_ = std::move(listener);
    }

    void leave() override;

    uint64_t now_ms() override { return clock_.now_ms(); }
    void sleep_until_ms(uint64_t deadline_ms) override;
    void idle() override;
    void speaker_changed(uint32_t hz) override;
    int text_mode_key() override;

   private:
    // Shuts SDL down after every other member has let go of it.
    struct SdlSession {
        ~SdlSession() { SDL_Quit(); }
    };

    // Milliseconds of real time since the host started.
    uint64_t real_ms() const { return SDL_GetTicks64() - start_ticks_; }
    // Serves the window until real time reaches the wait's end (which an
    // input may bring forward in an idle), then advances the clock to it.
    void wait(uint64_t deadline_ms, bool idle);
    // Waits for an event up to timeout_ms and takes it.
    void wait_event(int timeout_ms);
    void handle(const SDL_Event& event);
    // A key went down: pressed with the character the layout types with it.
    void handle_key(const SDL_KeyboardEvent& key);
    // Text that came on its own, for the key that went down without any.
    void handle_text(const SDL_TextInputEvent& text);
    // Passes the key on to the machine, as the layout has it.
    void strike(const LayoutKey& key);
    // Passes the held Shift, Ctrl and Alt on when they changed.
    void sync_held_modifiers(Uint16 mod);
    // Passes the controllers' stick and buttons on where they changed.
    void sync_stick();
    // An input for the machine: stamped with its machine time and scheduled
    // on the clock when a wait runs, else kept for the next wait.
    void deliver(Input input);
    void present_if_due();
    // Opens the sound device; without one the game plays silently.
    void open_sound();
    // Milliseconds of real time until the picture is due; UINT64_MAX when it is shown.
    uint64_t next_frame_ms();

    SdlSession session_;
    std::unique_ptr<Video> video_;
    std::unique_ptr<Audio> audio_;
    bool sound_wanted_;        // the sound device is still to be opened
    uint32_t speaker_hz_ = 0;  // the speaker as the program last set it
    Joysticks joysticks_;
    uint64_t start_ticks_;
    pc::Machine* machine_ = nullptr;
    MachineClock clock_;
    std::function<void(uint64_t, uint32_t)> sound_listener_;
    std::function<void(const Input&)> input_listener_;

    // The wait that runs: inputs come at machine times in (start, end].
    bool in_wait_ = false;
    bool idle_wait_ = false;
    uint64_t wait_start_ = 0, wait_end_ = 0;
    std::vector<Input> pending_;  // inputs that came between waits

    uint16_t held_sent_ = 0;  // the held modifiers as last passed on
    Input stick_sent_;  // the stick as last passed on (x, y)
    bool button_sent_[2] = {false, false};
    bool port_sent_ = false;  // the game port as last passed on

    uint64_t shown_version_ = UINT64_MAX;  // the screen version last presented
    bool redraw_ = true;                   // the window needs drawing whatever the version
    uint64_t last_present_ms_ = 0;         // real time
    bool presented_ = false;
    std::optional<LayoutKey> awaiting_text_;  // a key down whose character has not come
};

}  // namespace hosts
