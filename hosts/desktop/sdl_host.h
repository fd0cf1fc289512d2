// The desktop host on SDL2: the machine clock paced against the real clock,
// waits that sleep while they serve the window, the keyboard and the
// controllers, and the speaker on the sound device.
//
// Machine time passes only in waits and never runs ahead of real time by more
// than the desktop's lead of a few milliseconds: a wait ends when real time
// has caught up with the machine time it ends at, less the lead (at once when
// the machine lags a little; after a stall the lost time is dropped,
// pacer.h), so an animated screen wakes the process once a tick. The window's
// inputs take the road of every live input (live_inputs.h): each reaches the
// machine through the clock at the machine time it came at, so a headless
// host given the same inputs at the same times runs the same.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "hosts/common/key_input.h"
#include "hosts/common/live_inputs.h"
#include "hosts/common/machine_clock.h"
#include "hosts/desktop/audio.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/joystick.h"
#include "hosts/desktop/video.h"
#include "hosts/desktop/x11_wait.h"

namespace hosts {

class SdlHost final : public DesktopHost {
   public:
    // sound: open the sound device, once the first picture is shown (so
    // that the window comes up without waiting for the sound server).
    // live_inputs: pass the keyboard's and the controllers' inputs on (not
    // while a replay plays; see DesktopOptions::replay). locked: the child
    // lock (DesktopOptions::lock).
    SdlHost(std::unique_ptr<Video> video, bool sound, bool live_inputs, bool locked,
            uint64_t start_ticks);
    ~SdlHost() override;

    void bind(pc::Machine& machine) override;
    void at(uint64_t at_ms, std::function<void(pc::Machine&)> action) override;
    void on_sound(std::function<void(uint64_t, uint32_t)> listener) override {
        sound_listener_ = std::move(listener);
    }

    void on_input(std::function<void(const Input&)> listener) override {
        live_.on_input(std::move(listener));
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
    // The host's side of the waits: the window served, sleeping meanwhile.
    struct Waits final : LiveHost {
        explicit Waits(SdlHost& host) : host(host) {}
        double real_ms() override { return static_cast<double>(host.real_ms()); }
        // Takes the window's events and presents the picture when due.
        void serve() override;
        // Sleeps for up to ms, at most until the picture is due or the
        // sound device may rest, and 1 s: on the X connection, or in
        // SDL_WaitEventTimeout.
        void pause(double ms, bool wake_on_input) override;
        SdlHost& host;
    };

    // Serves the window until real time reaches the wait's end (which an
    // input may bring forward in an idle), then advances the clock to it.
    void wait(uint64_t deadline_ms, bool idle);
    // Whether the waits sleep on the X connection (x11_wait.h): an X11
    // window, no controller open and no key awaiting its text.
    bool sleeps_on_x11() const;
    // Waits for an event up to timeout_ms. On the X connection it returns
    // at once when something waits to be taken, and leaves the taking to
    // take_events; in SDL's wait it takes the event that ended it.
    void wait_event(int timeout_ms);
    // Takes the events in SDL's queue, filling it from the window system
    // first. Sleeping on the X connection: when the connection had
    // something, and at least every pump_every_ms. Else unless that was done
    // in this real millisecond or by the pause that has just ended: the
    // waits that pass within one millisecond (the quick idles after a
    // picture) and the wait that follows a pause ask the window system
    // nothing more.
    void take_events();
    void handle(const SDL_Event& event);
    // A key went down: pressed with the character the layout types with it.
    void handle_key(const SDL_KeyboardEvent& key);
    // Text that came on its own, for the key that went down without any.
    void handle_text(const SDL_TextInputEvent& text);
    // Passes the held Shift, Ctrl and Alt on when they changed.
    void sync_held_modifiers(Uint16 mod);
    // Passes the controllers' stick and buttons on where they changed.
    void sync_stick();
    // An input for the machine, on the road of live inputs.
    void deliver(const Input& input);
    void present_if_due();
    // Opens the sound device; without one the game plays silently.
    void open_sound();
    // Milliseconds of real time until the picture is due; UINT64_MAX when it is shown.
    uint64_t next_frame_ms();

    SdlSession session_;
    std::unique_ptr<Video> video_;
    std::unique_ptr<Audio> audio_;
    bool sound_wanted_;        // the sound device is still to be opened
    bool passes_inputs_;       // keys, held modifiers, stick and buttons reach the game
    uint32_t speaker_hz_ = 0;  // the speaker as the program last set it
    Joysticks joysticks_;
    uint64_t start_ticks_;
    pc::Machine* machine_ = nullptr;
    MachineClock clock_;
    LiveInputs live_{clock_, Pacer::desktop_lead_ms};
    Waits waits_{*this};
    std::function<void(uint64_t, uint32_t)> sound_listener_;

    uint16_t held_sent_ = 0;  // the held modifiers as last passed on

    std::unique_ptr<X11Wait> x11_;     // null: not an X11 window
    uint64_t pumped_ms_ = UINT64_MAX;  // real time SDL's queue was last filled (or a pause ended)
    bool pump_due_ = true;             // the X connection had something since
    // The X connection was asked for events, and nothing has read from it
    // since (a picture's request, a fill of the queue, an event's handling).
    bool connection_asked_ = false;

    uint64_t shown_version_ = UINT64_MAX;  // the screen version last presented
    bool redraw_ = true;                   // the window needs drawing whatever the version
    uint64_t last_present_ms_ = 0;         // real time
    bool presented_ = false;
    std::optional<KeyEvent> awaiting_text_;  // a key down whose character has not come
    // The child lock (DesktopOptions::lock), till Shift+Ctrl+Esc lifts it.
    bool locked_;
};

}  // namespace hosts
