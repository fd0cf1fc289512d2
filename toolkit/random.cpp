// The program's own random generator: a linear congruential generator in 32
// bits, so a seed gives the same sequence on every machine.
#include "platform/timing.h"
#include "toolkit/utils.h"

namespace {
uint32_t state = 1;
}

void random_seed(uint16_t seed) {
    state = seed;
}

int16_t random_next() {
    state = state * 1103515245u + 12345u;
    return static_cast<int16_t>((state / 65536u) % 32768u);
}

int16_t random_between(int16_t lo, int16_t hi) {
    const int span = hi - lo + 1;  // in int, so the full 16-bit range does not wrap to 0
    const int r = random_next();
    if (span == 0) return lo;  // hi = lo - 1: nothing to choose from
    return static_cast<int16_t>(lo + r % span);
}

void random_seed_from_clock() {
    random_seed(static_cast<uint16_t>(platform::calendar_seconds() & 0xFFFF));
}
