// Input events as the page queues them for the host (mb_next_input).
#pragma once

#include <cstdint>
#include <vector>

#include "hosts/common/input.h"

namespace hosts {

enum class PageInputKind : int {
    key_down = 1,    // scan, grey, held, typed (a code point, 0 for none)
    key_repeat = 2,  // the same, for a key held down
    modifiers = 3,   // only held: a modifier key went down or up
};

// Bits of the modifiers held.
namespace held_bit {
constexpr int left_shift = 1, right_shift = 2, ctrl = 4, alt = 8;
}

struct PageInput {
    PageInputKind kind;
    uint8_t scan;
    bool grey;
    int held;
    char32_t typed;
};

// The inputs a page event makes, appended to *out in order: the held
// modifiers, when they differ from *held_sent (which is then updated), and
// the key as the user's layout types it, when the event strikes one.
void page_inputs(const PageInput& input, uint16_t* held_sent, std::vector<Input>* out);

}  // namespace hosts
