// libFuzzer target: any bytes as a key script (--keys, and each input line of
// a replay file); what it reads, written back token by token, reads the same.
#include <cstdio>

#include "fuzz/key_script_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string wrong =
        fuzz_entries::key_script_round_trip({reinterpret_cast<const char*>(data), size});
    if (wrong.empty()) return 0;
    std::fprintf(stderr, "key script: %s\n", wrong.c_str());
    __builtin_trap();
}
