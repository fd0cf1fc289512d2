// The speaker through the sound device: mono, at 48 kHz or the device's rate,
// in short blocks, the wave made by a ToneSchedule in the device's callback.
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

    void speaker_changed(uint64_t at_ms, uint32_t hz) { schedule_->post(at_ms, hz); }

   private:
    Audio() = default;
    static void SDLCALL callback(void* self, Uint8* stream, int length);

    QuietAlsa quiet_alsa_;  // first made, last gone: around all of SDL's audio
    SDL_AudioDeviceID device_ = 0;
    std::function<double()> clock_;
    std::unique_ptr<ToneSchedule> schedule_;
};

}  // namespace hosts
