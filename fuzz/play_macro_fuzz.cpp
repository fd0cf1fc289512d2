// libFuzzer target: any bytes as a play macro; it must end, within the time
// its notes can take at most, with the speaker off, and take the same time
// with sound off.
#include "fuzz/entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz_entries::MacroMachine machine(pc::Adapter::ega);
    const uint64_t with_sound = fuzz_entries::play_macro_bytes(machine, data, size, 1);
    if (with_sound > size * fuzz_entries::longest_note_ms) __builtin_trap();
    if (machine.pc.machine.speaker.hz() != 0) __builtin_trap();
    const uint64_t silent = fuzz_entries::play_macro_bytes(machine, data, size, 0);
    if (silent != with_sound || !machine.pc.host.sound_changes().empty()) __builtin_trap();
    return 0;
}
