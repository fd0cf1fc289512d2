// What the window system tells the desktop host: keys and the characters the
// user's layout types with them, closing the window, the window's changes and
// the controllers.
#include "hosts/common/deliver_input.h"
#include "hosts/common/key_input.h"
#include "hosts/common/key_positions.h"
#include "hosts/common/pc_charset.h"
#include "hosts/desktop/display_loss.h"
#include "hosts/desktop/sdl_host.h"

namespace hosts {

namespace {

// SDL's scancodes are the keys' USB HID usage ids, by which key_positions.h
// finds them.
static_assert(SDL_SCANCODE_A == 0x04 && SDL_SCANCODE_NONUSBACKSLASH == 0x64 &&
              SDL_SCANCODE_LCTRL == 0xE0 && SDL_SCANCODE_RALT == 0xE6);

// The held Shift, Ctrl and Alt as bits of the flag word (pc::shift_flag).
uint16_t held_flags(Uint16 mod) {
    namespace f = pc::shift_flag;
    uint16_t held = 0;
    if (mod & KMOD_LSHIFT) held |= f::left_shift;
    if (mod & KMOD_RSHIFT) held |= f::right_shift;
    if (mod & KMOD_CTRL) held |= f::ctrl;
    if (mod & KMOD_ALT) held |= f::alt;
    return held;
}

bool is_window_key(const SDL_Keysym& key) {
    if (key.scancode == SDL_SCANCODE_F11) return true;
    bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
    return enter && (key.mod & KMOD_ALT) != 0;
}

// What the layout shows on the key: its key code, when that is a character.
char32_t key_label(SDL_Keycode code) {
    return (code & SDLK_SCANCODE_MASK) || code <= 0 ? 0 : static_cast<char32_t>(code);
}

// The character of the text event right behind a key event, taken from the
// queue; 0 when the next event is not text. The window system posts a key's
// text together with the key, so it is already queued when the key is handled.
char32_t take_key_text() {
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 ||
        next.type != SDL_TEXTINPUT)
        return 0;
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    return first_code_point(next.text.text);
}

}  // namespace

void SdlHost::sync_held_modifiers(Uint16 mod) {
    std::vector<Input> made;
    held_inputs(held_flags(mod), &held_sent_, &made);
    for (const Input& input : made) deliver(input);
}

void SdlHost::sync_stick() {
    pc::GamePort now;
    joysticks_.report(now);
    now.present = joysticks_.any();
    if (machine_ && passes_inputs_) live_.game_port(now);
}

void SdlHost::handle_key(const SDL_KeyboardEvent& key) {
    if (is_window_key(key.keysym)) {
        // Full screen on and off (not while locked); the game never sees these keys.
        if (!key.repeat && !locked_) video_->toggle_fullscreen();
        redraw_ = true;
        return;
    }
    awaiting_text_.reset();
    if (!machine_) return;
    std::optional<PcKey> pc = key_at_usage(key.keysym.scancode);
    if (!pc) {
        sync_held_modifiers(key.keysym.mod);
        return;
    }
    KeyEvent event{*pc, held_flags(key.keysym.mod), key.repeat != 0, key_label(key.keysym.sym)};
    if (types_character(pc->scan)) event.typed = take_key_text();
    std::vector<Input> made;
    key_inputs(event, &held_sent_, &made);
    for (const Input& input : made) {
        // The machine swallows the key that lifts its lock; the window's goes with it.
        if (lifts_lock(input)) locked_ = false;
        deliver(input);
    }
    // A dead key, or an input method that sends the text later.
    if (awaits_character(event)) awaiting_text_ = event;
}

void SdlHost::handle_text(const SDL_TextInputEvent& text) {
    // Text apart from its key: the key that went down without any.
    if (!awaiting_text_ || !machine_) return;
    KeyEvent event = *awaiting_text_;
    awaiting_text_.reset();
    event.typed = first_code_point(text.text);
    // The held keys were passed on with the key.
    if (std::optional<Input> struck = struck_key(event)) deliver(*struck);
}

void SdlHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: {
            if (display_gone(video_->sdl_window())) {
                say_display_went_away();
                throw pc::ProgramExit{1};
            }
            // Locked for a child: the window stays, the game goes on.
            if (locked_) return;
            // The program leaves as its own exit would, when the input comes.
            if (!machine_) throw pc::ProgramExit{0};
            Input input;
            input.kind = InputKind::close;
            deliver(input);
            return;
        }
        case SDL_KEYDOWN:
            handle_key(event.key);
            return;
        case SDL_TEXTINPUT:
            handle_text(event.text);
            return;
        case SDL_KEYUP:
            sync_held_modifiers(event.key.keysym.mod);
            return;
        case SDL_WINDOWEVENT:
            redraw_ = true;
            return;
        default:
            if (joysticks_.handle(event)) sync_stick();
            return;
    }
}

}  // namespace hosts
