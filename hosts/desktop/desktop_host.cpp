#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "hosts/desktop/display_loss.h"
#include "hosts/desktop/sdl_host.h"
#include "hosts/desktop/session_bus.h"
#include "hosts/desktop/video_drivers.h"

namespace hosts {

namespace {
constexpr uint64_t frame_ms = 17;  // at most 60 pictures a second
// How often a wait for a key in text mode looks at the terminal.
constexpr uint64_t text_key_poll_ms = 50;
// Sleeping on the X connection, how often SDL's queue is filled all the same,
// for what does not come through the connection: a controller plugged in, a
// signal, the input method.
constexpr uint64_t pump_every_ms = 250;
}  // namespace

std::unique_ptr<DesktopHost> DesktopHost::open(const DesktopOptions& options, std::string* error) {
    if (!choose_video_drivers(error)) return nullptr;
    forgo_bus_autolaunch();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = no_window_reason();
        SDL_Quit();
        return nullptr;
    }
    watch_x11_display();
    SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);  // failing: no stick
    std::unique_ptr<Video> video = Video::open(options, error);
    if (!video) {
        SDL_Quit();
        return nullptr;
    }
    const uint64_t start = SDL_GetTicks64();
    return std::make_unique<SdlHost>(std::move(video), !options.mute, !options.replay, options.lock,
                                     start);
}

SdlHost::SdlHost(std::unique_ptr<Video> video, bool sound, bool live_inputs, bool locked,
                 uint64_t start_ticks)
    : video_(std::move(video)),
      sound_wanted_(sound),
      passes_inputs_(live_inputs),
      start_ticks_(start_ticks),
      locked_(locked) {
    // Keys come as key events, each followed by the text the user's layout
    // types with it; the pointer means nothing to the game, and its motion
    // would only wake the waits.
    SDL_EventState(SDL_TEXTINPUT, SDL_ENABLE);
    SDL_StartTextInput();
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    x11_ = X11Wait::open(video_->sdl_window());
}

SdlHost::~SdlHost() = default;

void SdlHost::bind(pc::Machine& machine) {
    machine_ = &machine;
    clock_.bind(machine);
    if (passes_inputs_ && joysticks_.any())
        machine.game_port.present = true;  // fitted from the start
    live_.start_port(machine.game_port);
    // What is held and where the stick stands at start reach the machine in
    // its first wait, as any later change would.
    sync_held_modifiers(static_cast<Uint16>(SDL_GetModState()));
    sync_stick();
    redraw_ = true;
}

void SdlHost::leave() {
    video_->hide();
    if (audio_) audio_->hush();
}

void SdlHost::at(uint64_t at_ms, std::function<void(pc::Machine&)> action) {
    clock_.at(at_ms, std::move(action));
}

void SdlHost::deliver(const Input& input) {
    if (machine_ && (passes_inputs_ || input.kind == InputKind::close)) live_.take(input);
}

void SdlHost::present_if_due() {
    static const pc::Screen blank;  // before a machine is bound: black
    const uint64_t version = machine_ ? machine_->screen.version() : 0;
    if (version == shown_version_ && !redraw_) return;
    const uint64_t now = real_ms();
    if (presented_ && now < last_present_ms_ + frame_ms) return;
    video_->present(machine_ ? machine_->screen : blank);
    connection_asked_ = false;  // the picture's request waited for a reply
    shown_version_ = version;
    redraw_ = false;
    presented_ = true;
    last_present_ms_ = now;
    if (sound_wanted_) open_sound();
}

void SdlHost::open_sound() {
    sound_wanted_ = false;
    std::string why;
    const uint64_t start = start_ticks_;
    audio_ = Audio::open([start] { return static_cast<double>(SDL_GetTicks64() - start); }, &why);
    if (!audio_) {
        std::fprintf(stderr, "miraboo: no sound device (%s); playing silently\n", why.c_str());
        return;
    }
    // A tone that began before the first picture sounds from now on.
    if (speaker_hz_) audio_->speaker_changed(real_ms(), speaker_hz_);
}

uint64_t SdlHost::next_frame_ms() {
    bool stale = redraw_ || (machine_ && machine_->screen.version() != shown_version_);
    if (!stale) return UINT64_MAX;
    const uint64_t now = real_ms(), next = last_present_ms_ + frame_ms;
    return next > now ? next - now : 0;
}

bool SdlHost::sleeps_on_x11() const {
    // An open controller is read only when SDL's queue is filled, which
    // SDL's own wait does often enough while one is open; so is the text an
    // input method sends for a key after the key (over its own connection).
    return x11_ && !joysticks_.any() && !awaiting_text_;
}

void SdlHost::wait_event(int timeout_ms) {
    if (sleeps_on_x11()) {
        // Asked once after anything that may have read from the connection
        // (a picture, a fill of the queue): a sleep that ran out read nothing.
        if (!pump_due_ && !connection_asked_) pump_due_ = x11_->pending();
        connection_asked_ = true;
        if (!pump_due_) pump_due_ = x11_->sleep(timeout_ms);
        return;  // the serve that follows takes what came
    }
    SDL_Event event;
    const bool got = SDL_WaitEventTimeout(&event, timeout_ms);
    // SDL filled its queue before it slept, and again when the window system
    // woke it; a sleep to the end had nothing from the window system.
    pumped_ms_ = real_ms();
    if (got) handle(event);
}

void SdlHost::take_events() {
    const uint64_t now = real_ms();
    const bool pump = sleeps_on_x11()
                          ? pump_due_ || now >= pumped_ms_ + pump_every_ms
                          : now != pumped_ms_;
    if (pump) {
        SDL_PumpEvents();
        pumped_ms_ = now;
        pump_due_ = false;
        connection_asked_ = false;
    }
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        handle(event);
        connection_asked_ = false;  // handling may have asked the window system something
    }
}

void SdlHost::Waits::serve() {
    host.take_events();
    host.present_if_due();
}

void SdlHost::Waits::pause(double ms, bool) {
    const uint64_t now = host.real_ms();
    const uint64_t rest = host.audio_ ? host.audio_->rest(now) : UINT64_MAX;
    const auto left = static_cast<uint64_t>(std::min(ms, 1000.0));
    const uint64_t wait = std::min({left, host.next_frame_ms(), rest});
    host.wait_event(static_cast<int>(std::max<uint64_t>(wait, 1)));
}

void SdlHost::wait(uint64_t deadline_ms, bool idle) {
    live_.wait(deadline_ms, idle, waits_);
}

void SdlHost::sleep_until_ms(uint64_t deadline_ms) {
    wait(deadline_ms, false);
}

void SdlHost::idle() {
    // Waiting on the keyboard alone, with nothing scheduled: sleeps until an input.
    wait(clock_.live_idle_deadline_ms(), true);
}

void SdlHost::speaker_changed(uint32_t hz) {
    if (sound_listener_) sound_listener_(clock_.now_ms(), hz);
    speaker_hz_ = hz;
    // The sound device plays the change in real time, at the moment of its
    // machine time (the machine may be a little ahead, pacer.h).
    if (audio_) audio_->speaker_changed(static_cast<uint64_t>(live_.moment_ms(real_ms())), hz);
}

int SdlHost::text_mode_key() {
    // A key typed in the window, a scripted one, or one from the terminal the
    // program was started from (a line of it, as the terminal sends it).
    // Machine time passes meanwhile; a key from the window ends the wait.
    const bool terminal = isatty(STDIN_FILENO);
    for (;;) {
        if (machine_ && machine_->keyboard.available()) return machine_->keyboard.take() & 0xFF;
        if (terminal) {
            pollfd in{STDIN_FILENO, POLLIN, 0};
            if (poll(&in, 1, 0) > 0) {
                const int c = std::getchar();
                return c == EOF ? -1 : c;
            }
        }
        uint64_t until = clock_.now_ms() + text_key_poll_ms;
        wait(std::min(until, std::max(clock_.next_event_ms(), clock_.now_ms() + 1)), true);
    }
}

}  // namespace hosts
