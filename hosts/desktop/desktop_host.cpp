#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "hosts/desktop/sdl_host.h"
#include "hosts/desktop/video_drivers.h"

namespace hosts {

namespace {
constexpr uint64_t frame_ms = 17;  // at most 60 pictures a second
// How often a wait for a key in text mode looks at the terminal.
constexpr uint64_t text_key_poll_ms = 50;
}  // namespace

std::unique_ptr<DesktopHost> DesktopHost::open(const DesktopOptions& options, std::string* error) {
    if (!choose_video_drivers(error)) return nullptr;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = no_window_reason();
        SDL_Quit();
        return nullptr;
    }
    SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);  // failing: no stick
    std::unique_ptr<Video> video = Video::open(options, error);
    if (!video) {
        SDL_Quit();
        return nullptr;
    }
    const uint64_t start = SDL_GetTicks64();
    std::unique_ptr<Audio> audio;
    if (!options.mute) {
        std::string why;
        audio =
            Audio::open([start] { return static_cast<double>(SDL_GetTicks64() - start); }, &why);
        if (!audio)
            std::fprintf(stderr, "miraboo: no sound device (%s); playing silently\n", why.c_str());
    }
    return std::make_unique<SdlHost>(std::move(video), std::move(audio), start);
}

SdlHost::SdlHost(std::unique_ptr<Video> video, std::unique_ptr<Audio> audio, uint64_t start_ticks)
    : video_(std::move(video)), audio_(std::move(audio)), start_ticks_(start_ticks) {
    // Keys come as key events, each followed by the text the user's layout
    // types with it; the pointer means nothing to the game, and its motion
    // would only wake the waits.
    SDL_EventState(SDL_TEXTINPUT, SDL_ENABLE);
    SDL_StartTextInput();
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
}

SdlHost::~SdlHost() = default;

void SdlHost::bind(pc::Machine& machine) {
    machine_ = &machine;
    if (joysticks_.any()) {
        machine.game_port.present = true;
        joysticks_.report(machine.game_port);
    }
    sync_held_modifiers(static_cast<Uint16>(SDL_GetModState()));
    redraw_ = true;
}

void SdlHost::at(uint64_t at_ms, std::function<void(pc::Machine&)> action) {
    actions_.emplace(at_ms, std::move(action));
}

void SdlHost::run_due_actions() {
    if (!machine_) return;
    const uint64_t now = now_ms();
    while (!actions_.empty() && actions_.begin()->first <= now) {
        auto it = actions_.begin();
        auto action = std::move(it->second);
        actions_.erase(it);
        action(*machine_);
    }
}

void SdlHost::present_if_due() {
    static const pc::Screen blank;  // before a machine is bound: black
    const uint64_t version = machine_ ? machine_->screen.version() : 0;
    if (version == shown_version_ && !redraw_) return;
    const uint64_t now = now_ms();
    if (presented_ && now < last_present_ms_ + frame_ms) return;
    video_->present(machine_ ? machine_->screen : blank);
    shown_version_ = version;
    redraw_ = false;
    presented_ = true;
    last_present_ms_ = now;
}

uint64_t SdlHost::next_duty_ms() {
    const uint64_t now = now_ms();
    uint64_t wait = UINT64_MAX;
    if (machine_ && !actions_.empty()) {
        uint64_t next = actions_.begin()->first;
        wait = next > now ? next - now : 0;
    }
    bool stale = redraw_ || (machine_ && machine_->screen.version() != shown_version_);
    if (stale) {
        uint64_t next = last_present_ms_ + frame_ms;
        wait = std::min(wait, next > now ? next - now : 0);
    }
    return wait;
}

void SdlHost::serve() {
    run_due_actions();
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    present_if_due();
}

void SdlHost::wait_event(int timeout_ms) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout_ms)) handle(event);
}

void SdlHost::sleep_until_ms(uint64_t deadline_ms) {
    acted_since_idle_ = true;
    for (;;) {
        serve();
        const uint64_t now = now_ms();
        if (now >= deadline_ms) return;
        uint64_t wait = std::min<uint64_t>({deadline_ms - now, next_duty_ms(), 1000});
        wait_event(static_cast<int>(wait));
    }
}

uint64_t SdlHost::idle_wait_ms() {
    // After the program did something (drew, sounded, slept) it may be running
    // an animation between polls: give it back about a millisecond. Polling and
    // nothing else, it can only be waiting for input (which ends the wait at
    // once) or for the timer: then sleep until the next timer tick.
    const uint64_t version = machine_ ? machine_->screen.version() : 0;
    const bool busy = acted_since_idle_ || version != idle_version_;
    acted_since_idle_ = false;
    idle_version_ = version;
    if (busy) return 1;
    const uint64_t now = now_ms();
    const uint64_t next_tick = static_cast<uint64_t>(pc::ticks_at_ms(now)) + 1;
    const uint64_t tick_ms = (next_tick * 65536000ULL + 1193181ULL) / 1193182ULL;
    uint64_t wait = tick_ms > now ? tick_ms - now : 1;
    return std::clamp<uint64_t>(std::min(wait, next_duty_ms()), 1, 60);
}

void SdlHost::idle() {
    const uint64_t keys_before = keys_delivered_;
    serve();
    if (keys_delivered_ != keys_before) return;
    wait_event(static_cast<int>(idle_wait_ms()));
}

void SdlHost::speaker_changed(uint32_t hz) {
    acted_since_idle_ = true;
    const uint64_t now = now_ms();
    if (sound_listener_) sound_listener_(now, hz);
    if (audio_) audio_->speaker_changed(now, hz);
}

int SdlHost::text_mode_key() {
    // A key typed in the window, a scripted one, or one from the terminal the
    // program was started from (a line of it, as the terminal sends it).
    const bool terminal = isatty(STDIN_FILENO);
    for (;;) {
        serve();
        if (machine_ && machine_->keyboard.available()) return machine_->keyboard.take() & 0xFF;
        if (terminal) {
            pollfd in{STDIN_FILENO, POLLIN, 0};
            if (poll(&in, 1, 0) > 0) {
                const int c = std::getchar();
                return c == EOF ? -1 : c;
            }
        }
        wait_event(static_cast<int>(std::min<uint64_t>(next_duty_ms(), text_key_poll_ms)));
    }
}

}  // namespace hosts
