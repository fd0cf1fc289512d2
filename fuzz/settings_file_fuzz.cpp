// libFuzzer target: any bytes as the settings file. Each game loads from it
// without a crash and only with values it may run with; a store over it gives
// back the stored row.
//
// The loader works on "miraboo.dat" in the current folder, so each input runs
// in the target's private folder and the target goes back to the folder it
// was started in before libFuzzer goes on: libFuzzer's corpus, seeds, logs
// and artifacts stay relative to that one (also under -fork and -jobs).
#include <cstddef>
#include <cstdint>

#include "fuzz/private_folder.h"
#include "fuzz/settings_entry.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz_support::anchor_artifacts(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::enter_private_folder();
    const bool held = fuzz_entries::settings_bytes_hold(data, size);
    fuzz_support::leave_private_folder();
    if (!held) __builtin_trap();
    return 0;
}
