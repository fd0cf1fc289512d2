#include "hosts/desktop/audio.h"

#include <strings.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace hosts {

namespace {

// Whether SDL_AUDIODRIVER leaves the sound to a PulseAudio server, if one is there.
bool pulse_wanted() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return !driver || !*driver || strcasecmp(driver, "pulseaudio") == 0 ||
           strcasecmp(driver, "pipewire") == 0;
}

}  // namespace

std::unique_ptr<Audio> Audio::open(std::function<double()> clock, std::string* why) {
    std::unique_ptr<Audio> audio(new Audio());
    audio->clock_ = std::move(clock);
    if (pulse_wanted()) {
        Audio* self = audio.get();
        audio->schedule_ = std::make_unique<ToneSchedule>(PulseOutput::sample_rate);
        audio->pulse_ = PulseOutput::connect(
            [self](float* out, int count, bool fresh) { self->fill(out, count, fresh); },
            [self](const std::string& gone_why) { self->server_gone(gone_why); }, nullptr);
        if (audio->pulse_) {
            // Corked until the first tone, as if resting from the start.
            audio->want_open_ = false;
            audio->rest_asked_ = true;
            if (!audio->start_thread(why)) return nullptr;
            return audio;
        }
        audio->schedule_.reset();  // no server here: SDL's way
    }
    // The subsystem stays up while the device rests: opening the device again
    // then only opens a stream, without finding the sound system anew.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) *why = SDL_GetError();
        return nullptr;
    }
    audio->sdl_audio_ = true;
    const SDL_AudioDeviceID id = audio->open_device(why);
    if (id == 0) return nullptr;  // its destructor leaves SDL's audio
    audio->device_ = id;
    SDL_PauseAudioDevice(id, 0);
    if (!audio->start_thread(why)) return nullptr;
    return audio;
}

bool Audio::start_thread(std::string* why) {
    // SDL's own thread, not a std::thread: SDL keeps its error text for each
    // thread that calls it, and frees it at the end only of threads it made.
    thread_ = SDL_CreateThread(
        [](void* self) {
            static_cast<Audio*>(self)->serve();
            return 0;
        },
        "miraboo sound", this);
    if (!thread_ && why) *why = SDL_GetError();
    return thread_ != nullptr;
}

Audio::~Audio() {
    if (thread_) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ending_ = true;
        }
        wake_.notify_one();
        SDL_WaitThread(thread_, nullptr);  // it closes the device
    }
    pulse_.reset();  // no fill() and no news from the server after this
    if (sdl_audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SDL_AudioDeviceID Audio::open_device(std::string* why) {
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 256;  // about 5 ms a block: a change reaches the device within a few ms
    want.callback = &Audio::callback;
    want.userdata = this;
    const SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        if (why) *why = SDL_GetError();
        return 0;
    }
    // The callback does not run before the device is unpaused, and no other
    // device is open: the schedule is the new device's alone.
    if (schedule_)
        schedule_->restart(have.freq);
    else
        schedule_ = std::make_unique<ToneSchedule>(have.freq);
    return id;
}

void Audio::speaker_changed(uint64_t at_ms, uint32_t hz) {
    schedule_->post(at_ms, hz);
    silent_ = hz == 0;
    if (silent_) {
        rest_at_ms_ = at_ms + rest_after_ms();
        return;
    }
    if (!rest_asked_) return;
    rest_asked_ = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        want_open_ = true;
    }
    wake_.notify_one();
}

uint64_t Audio::rest(uint64_t now_ms) {
    if (!silent_ || rest_asked_) return UINT64_MAX;
    if (now_ms < rest_at_ms_) return rest_at_ms_ - now_ms;
    rest_asked_ = true;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        want_open_ = false;
    }
    wake_.notify_one();
    return UINT64_MAX;
}

void Audio::hush() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        hushed_ = true;  // the callback's next block is silent; the device thread closes it
    }
    wake_.notify_one();
}

bool Audio::sounding() const {
    return pulse_ ? !pulse_->corked() : device_ != 0;
}

bool Audio::start(std::string* why) {
    if (pulse_) {
        pulse_->cork(false);
        return true;  // a server gone meanwhile is told by server_gone()
    }
    const SDL_AudioDeviceID id = open_device(why);
    if (id == 0) return false;
    SDL_PauseAudioDevice(id, 0);
    device_ = id;
    return true;
}

void Audio::stop() {
    if (pulse_) {
        pulse_->cork(true);
        return;
    }
    SDL_CloseAudioDevice(device_);  // waits for the callback's thread to end
    device_ = 0;
}

void Audio::server_gone(const std::string& why) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        gone_ = true;
        gone_why_ = why;
    }
    wake_.notify_one();
}

void Audio::serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (gone_ && !failed_) {
            failed_ = true;
            std::fprintf(stderr, "miraboo: the sound server went away (%s); playing silently\n",
                         gone_why_.c_str());
            continue;
        }
        const bool open = sounding();
        const bool wanted = want_open_ && !failed_ && !hushed_ && !ending_;
        if (wanted && !open) {
            lock.unlock();  // the game may post and ask meanwhile
            std::string why;
            const bool started = start(&why);
            lock.lock();
            if (!started) {
                failed_ = true;
                std::fprintf(stderr,
                             "miraboo: the sound device could not be opened again (%s); "
                             "playing silently\n",
                             why.c_str());
            }
            continue;
        }
        if (!wanted && open) {
            // A device the system took away plays nothing more: it need not
            // play out. Else the last tone's end and fade must have been played.
            const bool done = ending_ || hushed_ || gone_ ||
                              (!pulse_ && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) ||
                              schedule_->quiet();
            if (done) {
                lock.unlock();
                stop();
                lock.lock();
            } else {
                wake_.wait_for(lock, std::chrono::milliseconds(recheck_ms));
            }
            continue;
        }
        if (ending_) return;
        wake_.wait(lock);
    }
}

void Audio::fill(float* out, int count, bool fresh) {
    if (hushed_) {
        std::memset(out, 0, static_cast<size_t>(count) * sizeof(float));
        return;
    }
    // A stream uncorked: its first block is placed by its own time, as a
    // device opened anew (the wave died away before it was corked).
    if (fresh) schedule_->restart(PulseOutput::sample_rate);
    schedule_->fill(out, count, clock_());
}

void SDLCALL Audio::callback(void* self, Uint8* stream, int length) {
    static_cast<Audio*>(self)->fill(reinterpret_cast<float*>(stream),
                                    length / static_cast<int>(sizeof(float)), false);
}

}  // namespace hosts
