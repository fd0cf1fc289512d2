// The speaker through the sound device: mono, at 48 kHz or the device's rate,
// in short blocks, the wave made by a ToneSchedule in the device's callback.
// A while after the speaker falls silent the device rests: the game's thread
// holds the device's lock, so the sound thread stops at its next block instead
// of streaming silence (an idle game wakes no sound thread). The next tone lets
// it go on at once, on the device it has kept open, fading in from silence.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "hosts/desktop/quiet_alsa.h"
#include "hosts/desktop/tone_schedule.h"

namespace hosts {

class Audio {
   public:
    // clock: the host's milliseconds, with fractions, callable from the
    // device's thread. Null, with the reason in *why, when there is no sound
    // device (the game then runs silent).
    static std::unique_ptr<Audio> open(std::function<double()> clock, std::string* why);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The speaker sounds hz hertz (0 = silent) from at_ms on; a tone wakes a
    // resting device. From the game's thread only, as rest().
    void speaker_changed(uint64_t at_ms, uint32_t hz);

    // The host calls it in its waits: lets the device rest once the speaker
    // has been silent for rest_after_ms and everything has played out.
    // Returns the milliseconds until it wants to be called again, UINT64_MAX
    // when only a tone can change anything.
    uint64_t rest(uint64_t now_ms);

    // Silences the device for good (the program is ending), at once.
    void hush();

    static constexpr uint64_t rest_after_ms = 2000;  // longer than a pause inside a tune

   private:
    Audio() = default;
    static void SDLCALL callback(void* self, Uint8* stream, int length);

    QuietAlsa quiet_alsa_;  // first made, last gone: around all of SDL's audio
    SDL_AudioDeviceID device_ = 0;
    std::function<double()> clock_;
    std::unique_ptr<ToneSchedule> schedule_;
    bool silent_ = true;       // the last change was to silence
    uint64_t rest_at_ms_ = 0;  // when the device may rest, if still silent
    bool resting_ = false;     // this thread holds the device's lock
};

}  // namespace hosts
