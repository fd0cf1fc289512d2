// One key going down, as a host hands it to the simulated PC: the key's scan
// code (set 1, by its place on the keyboard), the modifiers held, whether it is
// one of the grey cursor keys, and, when the host's keyboard layout says which
// character the key types, that character.
#pragma once

#include <cstdint>

#include "pc/keyboard.h"

namespace hosts {

struct KeyStroke {
    uint8_t scan = 0;
    unsigned mods = pc::mod_none;  // pc::KeyMods
    bool grey = false;
    // -1: the character a US keyboard's BIOS gives this key with these
    // modifiers and the current flags; 0..255: this character (PC character
    // set), stored with the scan code as the key word.
    int16_t character = -1;
    bool operator==(const KeyStroke&) const = default;
};

// Presses the key on the keyboard. Returns false when the type-ahead buffer
// was full and the key was dropped.
bool press_key(pc::Keyboard& keyboard, const KeyStroke& key);

}  // namespace hosts
