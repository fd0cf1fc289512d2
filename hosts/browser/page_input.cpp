#include "hosts/browser/page_input.h"

#include "hosts/common/key_stroke.h"
#include "hosts/desktop/key_input.h"

namespace hosts {

namespace {

Modifiers modifiers_held(int held) {
    Modifiers m;
    m.left_shift = held & held_bit::left_shift;
    m.right_shift = held & held_bit::right_shift;
    m.ctrl = held & held_bit::ctrl;
    m.alt = held & held_bit::alt;
    return m;
}

}  // namespace

void deliver(pc::Machine& machine, const PageInput& input) {
    const Modifiers held = modifiers_held(input.held);
    if (input.kind == PageInputKind::modifiers) {
        sync_shift_flags(machine.keyboard, held);
        return;
    }
    const bool repeat = input.kind == PageInputKind::key_repeat;
    const unsigned mods = key_mods(held);
    // A printable character of the user's layout goes in with the key's place.
    if (input.typed >= 0x20 && input.typed < 0x7F && !(mods & (pc::mod_ctrl | pc::mod_alt))) {
        sync_shift_flags(machine.keyboard, held);
        press_key(machine.keyboard,
                  {input.scan, mods, input.grey, static_cast<int16_t>(input.typed)});
        return;
    }
    key_down(machine.keyboard, {input.scan, input.grey}, held, repeat);
}

}  // namespace hosts
