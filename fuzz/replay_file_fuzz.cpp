// libFuzzer target: any bytes as a replay file (in the target's private
// folder); the session it reads, written back by ReplayWriter, reads the same.
#include <cstdio>

#include "fuzz/private_folder.h"
#include "fuzz/replay_file_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string wrong =
        fuzz_entries::replay_round_trip(data, size, fuzz_support::private_folder());
    if (wrong.empty()) return 0;
    std::fprintf(stderr, "replay file: %s\n", wrong.c_str());
    __builtin_trap();
}
