// The speaker through the sound device: mono, at 48 kHz or the device's rate,
// in short blocks, the wave made by a ToneSchedule in the device's callback.
// A while after the speaker falls silent, once everything has played out, the
// device is closed, so the sound server has no stream of the game's to serve
// and rests too (its sink goes idle). The next tone opens it again, fading in
// from silence. The device is opened again and closed on a thread of its own
// that only runs when there is something to do, so a slow sound server never
// holds up the game; a device that cannot be opened again leaves the game
// silent after one line on stderr.
#pragma once

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "hosts/desktop/quiet_alsa.h"
#include "hosts/desktop/tone_schedule.h"

namespace hosts {

class Audio {
   public:
    // clock: the host's milliseconds, with fractions, callable from the
    // device's thread. Opens the device at once. Null, with the reason in
    // *why, when there is no sound device (the game then runs silent).
    static std::unique_ptr<Audio> open(std::function<double()> clock, std::string* why);
    // Closes the device, waiting for an opening under way to end.
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The speaker sounds hz hertz (0 = silent) from at_ms on; a tone opens a
    // resting device again. From the game's thread only, as rest().
    void speaker_changed(uint64_t at_ms, uint32_t hz);

    // The host calls it in its waits: once the speaker has been silent for
    // rest_after_ms, lets the device close as soon as everything has played
    // out. Returns the milliseconds until it wants to be called again,
    // UINT64_MAX when only a tone can change anything.
    uint64_t rest(uint64_t now_ms);

    // Silences the device for good (the program is ending), at once.
    void hush();

    // The open device, 0 while it rests (or could not be opened again). For
    // watching it from outside; it may change at any moment.
    SDL_AudioDeviceID device() const { return device_.load(); }

    static constexpr uint64_t rest_after_ms = 2000;  // longer than a pause inside a tune
    static constexpr int recheck_ms = 100;  // a device still sounding when it may rest: look again

   private:
    Audio() = default;
    // Opens a device for the schedule (made or restarted for its rate), paused.
    // 0, with the reason in *why, when it cannot.
    SDL_AudioDeviceID open_device(std::string* why);
    // The device thread: opens and closes the device as wanted, until ~Audio.
    void serve();
    static void SDLCALL callback(void* self, Uint8* stream, int length);

    QuietAlsa quiet_alsa_;  // first made, last gone: around all of SDL's audio
    std::function<double()> clock_;
    std::unique_ptr<ToneSchedule> schedule_;
    std::atomic<SDL_AudioDeviceID> device_{0};  // only the device thread changes it once serving
    std::atomic<bool> hushed_{false};           // the callback plays silence from now on

    // The game's thread only.
    bool silent_ = true;       // the last change was to silence
    uint64_t rest_at_ms_ = 0;  // when the device may rest, if still silent
    bool rest_asked_ = false;  // the device thread was told it may rest

    // Between the game's thread and the device thread, under mutex_.
    std::mutex mutex_;
    std::condition_variable wake_;
    bool want_open_ = true;  // a tone wants the device (else it may close once quiet)
    bool failed_ = false;    // it could not be opened again: silent for good
    bool ending_ = false;    // ~Audio: close and end the thread
    std::thread thread_;
};

}  // namespace hosts
