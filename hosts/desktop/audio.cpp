#include "hosts/desktop/audio.h"

namespace hosts {

std::unique_ptr<Audio> Audio::open(std::function<double()> clock, std::string* why) {
    std::unique_ptr<Audio> audio(new Audio());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) *why = SDL_GetError();
        return nullptr;
    }
    audio->clock_ = std::move(clock);
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 256;  // about 5 ms a block: a change reaches the device within a few ms
    want.callback = &Audio::callback;
    want.userdata = audio.get();
    audio->device_ =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (audio->device_ == 0) {
        if (why) *why = SDL_GetError();
        return nullptr;  // its destructor leaves SDL's audio
    }
    // The callback does not run before the device is unpaused.
    audio->schedule_ = std::make_unique<ToneSchedule>(have.freq);
    SDL_PauseAudioDevice(audio->device_, 0);
    return audio;
}

Audio::~Audio() {
    if (resting_) SDL_UnlockAudioDevice(device_);  // the sound thread must see its end
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::speaker_changed(uint64_t at_ms, uint32_t hz) {
    schedule_->post(at_ms, hz);
    silent_ = hz == 0;
    if (silent_) {
        rest_at_ms_ = at_ms + rest_after_ms;
    } else if (resting_) {
        resting_ = false;
        SDL_UnlockAudioDevice(device_);
    }
}

uint64_t Audio::rest(uint64_t now_ms) {
    if (!silent_ || resting_) return UINT64_MAX;
    if (now_ms < rest_at_ms_) return rest_at_ms_ - now_ms;
    SDL_LockAudioDevice(device_);
    if (schedule_->quiet()) {
        resting_ = true;  // the sound thread waits for the lock from its next block on
        return UINT64_MAX;
    }
    SDL_UnlockAudioDevice(device_);
    rest_at_ms_ = now_ms + 100;  // still sounding: look again soon
    return 100;
}

void Audio::hush() {
    if (!resting_) SDL_PauseAudioDevice(device_, 1);  // a resting device plays nothing already
}

void SDLCALL Audio::callback(void* self, Uint8* stream, int length) {
    auto* audio = static_cast<Audio*>(self);
    audio->schedule_->fill(reinterpret_cast<float*>(stream),
                           length / static_cast<int>(sizeof(float)), audio->clock_());
}

}  // namespace hosts
