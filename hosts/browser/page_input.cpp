#include "hosts/browser/page_input.h"

#include <emscripten/emscripten.h>

#include "hosts/common/key_input.h"
#include "hosts/common/key_positions.h"

namespace hosts {

void page_inputs(const PageInput& input, uint16_t* held_sent, std::vector<Input>* out) {
    const auto held = static_cast<uint16_t>(input.held);
    if (input.kind == PageInputKind::modifiers) {
        held_inputs(held, held_sent, out);
        return;
    }
    // The page reports the character the user's layout typed (KeyboardEvent.key).
    // With Alt or Ctrl held, browsers give the key's own letter: its label.
    const bool alt_or_ctrl = held & (pc::shift_flag::alt | pc::shift_flag::ctrl);
    key_inputs({{input.scan, input.grey},
                held,
                input.kind == PageInputKind::key_repeat,
                alt_or_ctrl ? input.typed : 0,
                input.typed},
               held_sent, out);
}

}  // namespace hosts

EMSCRIPTEN_KEEPALIVE const int32_t* mb_key_positions() {
    static const std::vector<int32_t> words = [] {
        std::vector<int32_t> w;
        for (const hosts::KeyPosition& p : hosts::key_positions()) {
            // A WebAssembly address fits in 32 bits.
            w.push_back(static_cast<int32_t>(reinterpret_cast<intptr_t>(p.code)));
            w.push_back(p.key.scan);
            w.push_back(p.key.grey ? 1 : 0);
        }
        w.push_back(0);
        return w;
    }();
    return words.data();
}
