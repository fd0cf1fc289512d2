// A key of the PC keyboard: its scan code (set 1) and whether it is one of the
// separate grey cursor keys of an enhanced keyboard.
#pragma once

#include <cstdint>

namespace hosts {

struct PcKey {
    uint8_t scan;
    bool grey;
    bool operator==(const PcKey&) const = default;
};

}  // namespace hosts
