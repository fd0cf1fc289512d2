// libFuzzer target: any bytes as the settings file. Each game loads from it
// without a crash and only with values it may run with; a store over it gives
// back the stored row.
#include <cstdlib>
#include <string>

#include "fuzz/settings_entry.h"

namespace {

// The loader works in the current directory: a fresh one of the target's own,
// in memory where there is such a place (a store waits for the disk).
bool enter_private_directory() {
    const char* const base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string dir = std::string(base) + "/miraboo-settings-fuzz-XXXXXX";
    return mkdtemp(dir.data()) && chdir(dir.c_str()) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool entered = enter_private_directory();
    if (!entered || !fuzz_entries::settings_bytes_hold(data, size)) __builtin_trap();
    return 0;
}
