// Input events as the page queues them for the host (mb_next_input), and the
// key positions the page finds its keys by.
#pragma once

#include <cstdint>
#include <vector>

#include "hosts/common/input.h"

namespace hosts {

enum class PageInputKind : int {
    key_down = 1,    // scan, grey, held, typed (a code point, 0 for none)
    key_repeat = 2,  // the same, for a key held down
    modifiers = 3,   // only held: a key went up, or the page lost the keys
};

struct PageInput {
    PageInputKind kind;
    uint8_t scan;
    bool grey;
    int held;  // pc::shift_flag bits of the Shift, Ctrl and Alt held
    char32_t typed;
};

// The inputs a page event makes, appended to *out in order: the held
// modifiers, when they differ from *held_sent (which is then updated), and
// the key as the user's layout types it, when the event strikes one
// (key_input.h).
void page_inputs(const PageInput& input, uint16_t* held_sent, std::vector<Input>* out);

}  // namespace hosts

extern "C" {

// The key positions (key_positions.h) for the page, which maps the DOM's
// KeyboardEvent.code by them: three 32-bit words a key (the address of its
// code as a C string, its scan code, 1 when it is a grey key, else 0), ended
// by a 0 address. The array lives as long as the program.
const int32_t* mb_key_positions();
}
