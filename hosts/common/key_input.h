// Key presses from a window or a page into the PC keyboard: the held
// modifiers go into the shift flag word, every other key down (and each
// repeat) is pressed.
#pragma once

#include "hosts/common/pc_key.h"
#include "pc/keyboard.h"

namespace hosts {

struct Modifiers {
    bool left_shift = false, right_shift = false, ctrl = false, alt = false;
};

// The held modifiers as Keyboard::press takes them.
unsigned key_mods(const Modifiers& held);

// The shift, Ctrl and Alt bits of the flag word for what is held.
uint16_t held_flags(const Modifiers& held);

// Sets the shift, Ctrl and Alt bits of the flag word to what is held.
void sync_shift_flags(pc::Keyboard& keyboard, const Modifiers& held);

// Whether a key going down strikes a key on the PC: modifier keys only change
// the flag word, and a held lock key toggles once, not with every repeat.
bool strikes(PcKey key, bool repeat);

// A key went down, as on a US keyboard; repeat: it is held and the keyboard
// repeats it. Sets the flag word and presses the key when it strikes.
void key_down(pc::Keyboard& keyboard, PcKey key, const Modifiers& held, bool repeat);

}  // namespace hosts
