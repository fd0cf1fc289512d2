/*
 * Turns one input into a change of machine state, chosen by its kind. Keys go through press_key,
 * while modifiers, stick and buttons are written straight into the keyboard flags or the game
 * port.
 */
#include "hosts/common/deliver_input.h"

#include "hosts/common/key_input.h"

namespace hosts {

void deliver_input(pc::Machine& machine, const Input& input) {
    namespace f = pc::shift_flag;
    pc::GamePort& port = machine.game_port;
    switch (input.kind) {
        case InputKind::key:
            // Tested before press_key so that the lifting key is swallowed; with no lock set, the
            // same combination reaches the keyboard like any other key.
            if (machine.child_lock && lifts_lock(input)) {
                machine.child_lock = false;  // the parent's key, not the game's
                return;
            }
            press_key(machine.keyboard, input);
            return;
        case InputKind::held: {
            // Only these four bits are replaced; the other keyboard flags keep their values.
            constexpr uint16_t mask = f::right_shift | f::left_shift | f::ctrl | f::alt;
            machine.keyboard.flags =
                static_cast<uint16_t>((machine.keyboard.flags & ~mask) | (input.held & mask));
            return;
        }
        case InputKind::stick:
            port.present = true;
            port.x = input.x;
            port.y = input.y;
            return;
        case InputKind::button_down:
        case InputKind::button_up:
            port.present = true;
            (input.button == 2 ? port.button2 : port.button1) =
                input.kind == InputKind::button_down;
            return;
        case InputKind::close:
            machine.quit();
        case InputKind::lock:
        case InputKind::unlock:
            machine.child_lock = input.kind == InputKind::lock;
            return;
    }
}

bool lifts_lock(const Input& input) {
    // Alt is in the mask but not in wanted, so Shift+Ctrl+Alt+Esc fails; other modifier bits are
    // ignored.
    constexpr unsigned wanted = pc::mod_shift | pc::mod_ctrl;
    return input.kind == InputKind::key && input.scan == pc::scan::esc &&
           (input.mods & (wanted | pc::mod_alt)) == wanted;
}

}  // namespace hosts
