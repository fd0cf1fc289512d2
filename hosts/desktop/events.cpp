// What the window system tells the desktop host: keys and the characters the
// user's layout types with them, closing the window, the window's changes and
// the controllers.
#include "hosts/common/key_input.h"
#include "hosts/common/pc_charset.h"
#include "hosts/desktop/keymap.h"
#include "hosts/desktop/sdl_host.h"

namespace hosts {

namespace {

Modifiers held_modifiers(Uint16 mod) {
    Modifiers held;
    held.left_shift = (mod & KMOD_LSHIFT) != 0;
    held.right_shift = (mod & KMOD_RSHIFT) != 0;
    held.ctrl = (mod & KMOD_CTRL) != 0;
    held.alt = (mod & KMOD_ALT) != 0;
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
    const uint16_t held = held_flags(held_modifiers(mod));
    if (held == held_sent_) return;
    held_sent_ = held;
    Input input;
    input.kind = InputKind::held;
    input.held = held;
    deliver(input);
}

void SdlHost::sync_stick() {
    pc::GamePort now;
    joysticks_.report(now);
    const bool fitted = port_sent_ || joysticks_.any();
    if (fitted != port_sent_ || now.x != stick_sent_.x || now.y != stick_sent_.y) {
        Input input;
        input.kind = InputKind::stick;
        input.x = now.x;
        input.y = now.y;
        stick_sent_ = input;
        port_sent_ = fitted;
        deliver(input);
    }
    const bool buttons[2] = {now.button1, now.button2};
    for (int b = 0; b < 2; ++b) {
        if (buttons[b] == button_sent_[b]) continue;
        button_sent_[b] = buttons[b];
        Input input;
        input.kind = buttons[b] ? InputKind::button_down : InputKind::button_up;
        input.button = static_cast<uint8_t>(b + 1);
        deliver(input);
    }
}

void SdlHost::handle_key(const SDL_KeyboardEvent& key) {
    if (is_window_key(key.keysym)) {
        // Full screen on and off; the game never sees these keys.
        if (!key.repeat) video_->toggle_fullscreen();
        redraw_ = true;
        return;
    }
    awaiting_text_.reset();
    if (!machine_) return;
    const Modifiers held = held_modifiers(key.keysym.mod);
    sync_held_modifiers(key.keysym.mod);
    std::optional<PcKey> pc = pc_key(key.keysym.scancode);
    if (!pc || !strikes(*pc, key.repeat != 0)) return;
    LayoutKey layout{pc->scan, pc->grey, key_mods(held), key_label(key.keysym.sym)};
    if (types_character(pc->scan)) {
        layout.typed = take_key_text();
        if (!layout.typed && !(layout.mods & (pc::mod_alt | pc::mod_ctrl))) {
            // A dead key, or an input method that sends the text later.
            awaiting_text_ = layout;
            return;
        }
    }
    strike(layout);
}

void SdlHost::handle_text(const SDL_TextInputEvent& text) {
    // Text apart from its key: the key that went down without any.
    if (!awaiting_text_ || !machine_) return;
    LayoutKey layout = *awaiting_text_;
    awaiting_text_.reset();
    layout.typed = first_code_point(text.text);
    strike(layout);
}

void SdlHost::strike(const LayoutKey& key) {
    if (std::optional<KeyStroke> stroke = layout_stroke(key))
        deliver(Input{0, stroke->scan, stroke->mods, stroke->grey, stroke->character});
}

void SdlHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: {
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
