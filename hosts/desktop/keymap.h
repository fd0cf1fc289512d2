// The keys of a US PC keyboard as the window system names them: each SDL
// scancode that a PC keyboard has, with its scan code (set 1) and whether it
// is one of the separate grey cursor keys of an enhanced keyboard.
#pragma once

#include <optional>

#include "hosts/common/pc_key.h"

namespace hosts {

// The PC key behind an SDL scancode; nothing for keys a PC keyboard lacks
// (F11 and F12, which the window keeps for itself, among them).
std::optional<PcKey> pc_key(int sdl_scancode);

// The same by SDL's name of the key ("A", "Keypad 8", "Left", "Return").
std::optional<PcKey> pc_key_named(const char* sdl_key_name);

}  // namespace hosts
