// A controller axis (-32768..32767) as the game port's count (0..255, centre 127).
#pragma once

#include <cstdint>

namespace hosts {

constexpr uint8_t axis_count(int axis) {
    return static_cast<uint8_t>((static_cast<int32_t>(axis) + 32768) * 255 / 65535);
}

}  // namespace hosts
