// libFuzzer target: any bytes as a drawing macro on an EGA screen.
#include "fuzz/entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz_entries::MacroMachine machine(pc::Adapter::ega);
    fuzz_entries::draw_macro_bytes(machine, data, size);
    if (!fuzz_entries::outside_viewport_blank(machine)) __builtin_trap();
    return 0;
}
