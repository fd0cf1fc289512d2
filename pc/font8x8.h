// The 8x8 character set of the simulated PC's graphics modes: printable
// ASCII (32..126); every other code is a blank cell.
#pragma once

#include <array>
#include <cstdint>

namespace pc::font8x8 {

constexpr int first = 32, last = 126;

// Eight rows from the top; in each row bit 7 is the leftmost pixel.
using Glyph = std::array<uint8_t, 8>;

const Glyph& glyph(unsigned char ch);

}  // namespace pc::font8x8
