// libFuzzer target: any bytes as the command line, one argument up to each
// NUL byte; the options it gives, written back as arguments, parse the same.
#include <cstdio>

#include "fuzz/options_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string wrong = fuzz_entries::options_round_trip(data, size);
    if (wrong.empty()) return 0;
    std::fprintf(stderr, "command line: %s\n", wrong.c_str());
    __builtin_trap();
}
