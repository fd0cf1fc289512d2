// The speaker through the sound device: mono, at 48 kHz or the device's rate,
// in short blocks, the wave made by a ToneSchedule as the device asks for it.
// On a PulseAudio server (PipeWire's too) the sound goes through a stream of
// its own (PulseOutput), else through SDL. A while after the speaker falls
// silent, once everything has played out, the device rests: the PulseAudio
// stream is corked, the SDL device closed, so the sound server has nothing of
// the game's to play and rests too (its sink goes idle). The next tone
// uncorks or opens it again, fading in from silence. Corking and opening are
// done on a thread of their own that only runs when there is something to
// do, so a slow sound server never holds up the game; a device that cannot be
// opened again, or a server that goes away, leaves the game silent after one
// line on stderr.
#pragma once

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "hosts/desktop/pulse_output.h"
#include "hosts/desktop/quiet_alsa.h"
#include "hosts/desktop/tone_schedule.h"

namespace hosts {

class Audio {
   public:
    // clock: the host's milliseconds, with fractions, callable from the
    // device's thread. Where SDL_AUDIODRIVER is unset or names pulseaudio or
    // pipewire, connects to the PulseAudio server first, its stream corked
    // until the first tone; where there is none to be reached, opens the SDL
    // device at once. Null, with the reason in *why, when there is no sound
    // device (the game then runs silent).
    static std::unique_ptr<Audio> open(std::function<double()> clock, std::string* why);
    // Closes the device or the stream, waiting for an opening under way to end.
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The speaker sounds hz hertz (0 = silent) from at_ms on; a tone opens a
    // resting device again. From the game's thread only, as rest().
    void speaker_changed(uint64_t at_ms, uint32_t hz);

    // The host calls it in its waits: once the speaker has been silent for
    // rest_after_ms(), lets the device close as soon as everything has played
    // out. Returns the milliseconds until it wants to be called again,
    // UINT64_MAX when only a tone can change anything.
    uint64_t rest(uint64_t now_ms);

    // Silences the device for good (the program is ending), at once.
    void hush();

    // The open SDL device, 0 while it rests (or could not be opened again, or
    // the sound goes through PulseAudio). For watching it from outside; it may
    // change at any moment.
    SDL_AudioDeviceID device() const { return device_.load(); }
    // The PulseAudio stream, null when the sound goes through SDL. For
    // watching it from outside (whether it is corked, what it asked for).
    const PulseOutput* pulse() const { return pulse_.get(); }

    // How long the speaker must be silent before the sound rests: longer
    // than a pause inside a tune; for an SDL device, whose closing and
    // opening again take time, longer still than for a stream, which is
    // only corked and uncorked.
    static constexpr uint64_t device_rest_after_ms = 2000;
    static constexpr uint64_t stream_rest_after_ms = 500;
    uint64_t rest_after_ms() const { return pulse_ ? stream_rest_after_ms : device_rest_after_ms; }
    static constexpr int recheck_ms = 100;  // a device still sounding when it may rest: look again

   private:
    Audio() = default;
    // Opens a device for the schedule (made or restarted for its rate), paused.
    // 0, with the reason in *why, when it cannot.
    SDL_AudioDeviceID open_device(std::string* why);
    // Whether the device plays: the SDL device open, the stream uncorked.
    bool sounding() const;
    // Opens the SDL device or uncorks the stream; false, with the reason in
    // *why, when it cannot. On the device thread, without mutex_.
    bool start(std::string* why);
    // Closes the SDL device (waiting for its callback's thread to end) or
    // corks the stream. On the device thread, without mutex_.
    void stop();
    // The device thread: starts and stops the device as wanted, until ~Audio.
    void serve();
    // Starts serve() on a thread of its own; false, with the reason in *why,
    // when it cannot.
    bool start_thread(std::string* why);
    // The next count samples for the device; fresh: the device starts afresh.
    void fill(float* out, int count, bool fresh);
    // From PulseOutput: the server went away; the device thread tells it once.
    void server_gone(const std::string& why);
    static void SDLCALL callback(void* self, Uint8* stream, int length);

    QuietAlsa quiet_alsa_;  // first made, last gone: around all of SDL's audio
    std::function<double()> clock_;
    std::unique_ptr<ToneSchedule> schedule_;
    std::atomic<SDL_AudioDeviceID> device_{0};  // only the device thread changes it once serving
    std::atomic<bool> hushed_{false};           // the callback plays silence from now on
    bool sdl_audio_ = false;                    // SDL's audio is up (not on PulseAudio)
    std::unique_ptr<PulseOutput> pulse_;        // last made, first gone: it calls fill()

    // The game's thread only.
    bool silent_ = true;       // the last change was to silence
    uint64_t rest_at_ms_ = 0;  // when the device may rest, if still silent
    bool rest_asked_ = false;  // the device thread was told it may rest

    // Between the game's thread and the device thread, under mutex_.
    std::mutex mutex_;
    std::condition_variable wake_;
    bool want_open_ = true;  // a tone wants the device (else it may close once quiet)
    bool failed_ = false;    // it could not be opened again: silent for good
    bool gone_ = false;      // the PulseAudio server went away (told once, then failed_)
    std::string gone_why_;
    bool ending_ = false;  // ~Audio: close and end the thread
    SDL_Thread* thread_ = nullptr;
};

}  // namespace hosts
