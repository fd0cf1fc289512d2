// The keys of a PC keyboard by their place, as every host names them: a web
// page by the DOM's KeyboardEvent.code ("KeyA", "Digit1", "ArrowUp"), a window
// system by the USB HID usage id of the key (SDL's scancodes are those ids),
// each with the PC key at that place. The places are those of a US keyboard:
// what a layout prints on the key does not move it. F11 and F12 are not
// among them: the window and the page keep those for themselves.
#pragma once

#include <optional>
#include <span>

#include "hosts/common/pc_key.h"

namespace hosts {

struct KeyPosition {
    const char* code;  // the DOM's KeyboardEvent.code
    uint8_t usage;     // USB HID usage id on the keyboard page (0x07)
    PcKey key;
};

// Every key a host hands the PC, each place once.
std::span<const KeyPosition> key_positions();

// The PC key at the place with this USB HID usage id; nothing for a key a PC
// keyboard lacks or the host keeps (the GUI keys, F11, F12, Pause).
std::optional<PcKey> key_at_usage(int usage);

}  // namespace hosts
