// The desktop host on SDL2: the real clock, waits that sleep while they serve
// the window, the keyboard and the controllers, and the speaker on the sound device.
#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "hosts/common/layout_key.h"
#include "hosts/desktop/audio.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/joystick.h"
#include "hosts/desktop/video.h"

namespace hosts {

class SdlHost final : public DesktopHost {
   public:
    SdlHost(std::unique_ptr<Video> video, std::unique_ptr<Audio> audio, uint64_t start_ticks);
    ~SdlHost() override;

    void bind(pc::Machine& machine) override;
    void at(uint64_t at_ms, std::function<void(pc::Machine&)> action) override;
    void on_sound(std::function<void(uint64_t, uint32_t)> listener) override {
        sound_listener_ = std::move(listener);
    }

    uint64_t now_ms() override { return SDL_GetTicks64() - start_ticks_; }
    void sleep_until_ms(uint64_t deadline_ms) override;
    void idle() override;
    void speaker_changed(uint32_t hz) override;
    int text_mode_key() override;

   private:
    // Shuts SDL down after every other member has let go of it.
    struct SdlSession {
        ~SdlSession() { SDL_Quit(); }
    };

    // Runs the due actions, takes the pending events, shows the screen if due.
    void serve();
    // Waits for an event up to timeout_ms and takes it.
    void wait_event(int timeout_ms);
    void handle(const SDL_Event& event);
    // A key went down: pressed with the character the layout types with it.
    void handle_key(const SDL_KeyboardEvent& key);
    // Text that came on its own, for the key that went down without any.
    void handle_text(const SDL_TextInputEvent& text);
    // Presses the key on the machine's keyboard, as the layout has it.
    void strike(const LayoutKey& key);
    // Puts the held Shift, Ctrl and Alt into the flag word.
    void sync_held_modifiers(Uint16 mod);
    void run_due_actions();
    void present_if_due();
    // Milliseconds until the next thing the host must do by itself (action, picture).
    uint64_t next_duty_ms();
    // How long idle() may wait for an event.
    uint64_t idle_wait_ms();

    SdlSession session_;
    std::unique_ptr<Video> video_;
    std::unique_ptr<Audio> audio_;
    Joysticks joysticks_;
    uint64_t start_ticks_;
    pc::Machine* machine_ = nullptr;
    std::multimap<uint64_t, std::function<void(pc::Machine&)>> actions_;
    std::function<void(uint64_t, uint32_t)> sound_listener_;

    uint64_t shown_version_ = UINT64_MAX;  // the screen version last presented
    bool redraw_ = true;                   // the window needs drawing whatever the version
    uint64_t last_present_ms_ = 0;
    bool presented_ = false;
    bool acted_since_idle_ = true;            // slept or sounded since the last idle()
    uint64_t idle_version_ = 0;               // the screen version at the last idle()
    std::optional<LayoutKey> awaiting_text_;  // a key down whose character has not come
    uint64_t keys_delivered_ = 0;  // key presses passed on, to tell whether idle() saw one
};

}  // namespace hosts
