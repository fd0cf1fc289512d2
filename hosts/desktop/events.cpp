// What the window system tells the desktop host: keys, closing the window,
// the window's changes and the controllers.
#include "hosts/desktop/key_input.h"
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

}  // namespace

void SdlHost::sync_held_modifiers(Uint16 mod) {
    if (machine_) sync_shift_flags(machine_->keyboard, held_modifiers(mod));
}

void SdlHost::handle_key(const SDL_KeyboardEvent& key) {
    if (is_window_key(key.keysym)) {
        // Full screen on and off; the game never sees these keys.
        if (!key.repeat) video_->toggle_fullscreen();
        redraw_ = true;
        return;
    }
    if (!machine_) return;
    std::optional<PcKey> pc = pc_key(key.keysym.scancode);
    if (!pc) {
        sync_held_modifiers(key.keysym.mod);
        return;
    }
    key_down(machine_->keyboard, *pc, held_modifiers(key.keysym.mod), key.repeat != 0);
    ++keys_delivered_;
}

void SdlHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // The program leaves as its own exit would; this throws.
            if (machine_) machine_->quit();
            throw pc::ProgramExit{0};
        case SDL_KEYDOWN:
            handle_key(event.key);
            return;
        case SDL_KEYUP:
            sync_held_modifiers(event.key.keysym.mod);
            return;
        case SDL_WINDOWEVENT:
            redraw_ = true;
            return;
        case SDL_RENDER_DEVICE_RESET:
            video_->reset_textures();
            redraw_ = true;
            return;
        case SDL_RENDER_TARGETS_RESET:
            redraw_ = true;
            return;
        default:
            if (joysticks_.handle(event) && machine_) {
                if (joysticks_.any()) machine_->game_port.present = true;
                joysticks_.report(machine_->game_port);
            }
            return;
    }
}

}  // namespace hosts
