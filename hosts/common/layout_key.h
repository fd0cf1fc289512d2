// Keys of the user's keyboard layout as a keyboard driver for that layout
// hands them to the BIOS: the scan code stays where the key is on the
// keyboard, the character is the one the layout types (so Y, N and the digits
// do what their labels say on a German or French keyboard), and Alt or Ctrl
// with a letter gives the US scan code of the letter on the key's label
// (Alt-M is 0x3200 wherever the layout puts M).
#pragma once

#include <optional>

#include "hosts/common/key_stroke.h"

namespace hosts {

struct LayoutKey {
    uint8_t scan = 0;  // the key's place: its scan code on a PC keyboard
    bool grey = false;
    unsigned mods = pc::mod_none;  // pc::KeyMods held
    char32_t label = 0;            // what the layout shows on the key, unshifted; 0: not known
    char32_t typed = 0;            // the character the layout typed for this press; 0: none
};

// Whether the key types a character on a PC (digits, letters, punctuation of
// the main block, and the extra key of 102-key keyboards), so that a host
// should wait for the character its layout types. Space, Enter, Tab, ESC,
// Backspace, the function keys and the keypad keep their BIOS meaning.
bool types_character(uint8_t scan);

// The stroke for the key. Nothing when the key types nothing the PC can show
// (a dead key, a character outside the PC character set, no character at
// all), and for Alt or Ctrl with a key that has a letter on a US keyboard but
// another sign on its label.
std::optional<KeyStroke> layout_stroke(const LayoutKey& key);

}  // namespace hosts
