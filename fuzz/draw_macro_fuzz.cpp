// libFuzzer target: any bytes as a drawing macro on an EGA screen.
#include "fuzz/entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz_entries::MacroMachine machine(pc::Adapter::ega);
    static unsigned runs = 0;
    fuzz_entries::draw_macro_bytes(machine, data, size);
    // A stray pixel stays in the margin, so an occasional look finds it.
    if (++runs % 64 == 0 && !fuzz_entries::outside_viewport_blank(machine)) __builtin_trap();
    return 0;
}
