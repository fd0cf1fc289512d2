// One input reaching the machine, from any host: a key going down (its place
// on the keyboard, the modifiers held, and the character the user's keyboard
// layout typed), a change of the held Shift, Ctrl and Alt, a stick move, a
// button, the window closing, or the child lock coming on or off. Key
// scripts, replay files, the desktop window and the page all hand the machine
// this one type, through the machine clock (deliver_input.h).
#pragma once

#include <cstdint>

namespace hosts {

// lock and unlock: the host's child lock comes on (--lock) or goes off.
enum class InputKind : uint8_t { key, held, stick, button_down, button_up, close, lock, unlock };

// One input at its time: a key (the first four fields and character) or, by
// kind, another input.
struct Input {
    uint64_t at_ms = 0;
    uint8_t scan = 0;
    unsigned mods = 0;  // pc::KeyMods
    bool grey = false;
    int16_t character = -1;  // -1: the BIOS key word; 0..255: this PC character
    InputKind kind = InputKind::key;
    uint16_t held = 0;         // held: pc::shift_flag bits of Shift, Ctrl and Alt
    uint8_t x = 128, y = 128;  // stick: axis counts, 128 at the centre
    uint8_t button = 0;        // button_down, button_up: 1 or 2
    bool operator==(const Input&) const = default;
};

}  // namespace hosts
