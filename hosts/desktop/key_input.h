// Key presses from the window into the PC keyboard: the held modifiers go into
// the shift flag word, every other key down (and each repeat) is pressed.
#pragma once

#include "hosts/desktop/keymap.h"
#include "pc/keyboard.h"

namespace hosts {

struct Modifiers {
    bool left_shift = false, right_shift = false, ctrl = false, alt = false;
};

// The held modifiers as Keyboard::press takes them.
unsigned key_mods(const Modifiers& held);

// Sets the shift, Ctrl and Alt bits of the flag word to what is held.
void sync_shift_flags(pc::Keyboard& keyboard, const Modifiers& held);

// A key went down; repeat: it is held and the keyboard repeats it. Modifier
// keys only update the flag word; a held lock key toggles once.
void key_down(pc::Keyboard& keyboard, PcKey key, const Modifiers& held, bool repeat);

}  // namespace hosts
