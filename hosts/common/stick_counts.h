// A controller axis (-32768..32767) as the game port's count (0..255): each
// count spans 256 axis steps, so a controller at rest (axis 0) reads 128, the
// count of a centred stick everywhere else (key scripts, a port without a
// controller, a controller that went away).
#pragma once

#include <cstdint>

namespace hosts {

constexpr uint8_t centre_count = 128;

constexpr uint8_t axis_count(int axis) {
    return static_cast<uint8_t>((static_cast<int32_t>(axis) + 32768) >> 8);
}

}  // namespace hosts
