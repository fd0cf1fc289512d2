#include "hosts/browser/page_input.h"

#include <optional>

#include "hosts/common/key_input.h"
#include "hosts/common/key_stroke.h"
#include "hosts/common/layout_key.h"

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

void page_inputs(const PageInput& input, uint16_t* held_sent, std::vector<Input>* out) {
    const Modifiers held = modifiers_held(input.held);
    if (held_flags(held) != *held_sent) {
        *held_sent = held_flags(held);
        Input change;
        change.kind = InputKind::held;
        change.held = *held_sent;
        out->push_back(change);
    }
    if (input.kind == PageInputKind::modifiers) return;
    const PcKey key{input.scan, input.grey};
    if (!strikes(key, input.kind == PageInputKind::key_repeat)) return;
    // The page reports the character the user's layout typed (KeyboardEvent.key).
    // With Alt or Ctrl held, browsers give the key's own letter: its label.
    LayoutKey layout{input.scan, input.grey, key_mods(held)};
    if (types_character(input.scan)) layout.typed = input.typed;
    if (layout.mods & (pc::mod_alt | pc::mod_ctrl)) layout.label = input.typed;
    if (std::optional<KeyStroke> stroke = layout_stroke(layout))
        out->push_back(Input{0, stroke->scan, stroke->mods, stroke->grey, stroke->character});
}

}  // namespace hosts
