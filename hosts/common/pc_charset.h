// The PC character set (code page 437) as a keyboard driver types it: the
// character a window system reports, as Unicode, turned into the byte the
// BIOS stores with the key's scan code.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace hosts {

// The PC character with this Unicode code point: printable ASCII as itself,
// the rest of the set's glyphs from 0x80 to 0xFF. Nothing for control
// characters and for characters the set lacks (the euro sign, for one).
std::optional<uint8_t> pc_character(char32_t code_point);

// The first code point of UTF-8 text; 0 for empty or malformed text.
char32_t first_code_point(std::string_view utf8);

}  // namespace hosts
