// What the speaker of a test machine did, as runs of one frequency: the way
// the sound tests compare a tune with what it should be.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "support/test_pc.h"

namespace testing_support {

// One run of the speaker at one frequency.
struct Sound {
    uint32_t hz;  // 0: silence
    uint64_t ms;
    bool operator==(const Sound&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const Sound& s) {
    return o << "(" << s.hz << " Hz, " << s.ms << " ms)";
}

// What the speaker did from `start` until now, as runs of one frequency
// (neighbouring runs of the same frequency joined, runs of no length left out).
inline std::vector<Sound> heard(TestPc& pc, uint64_t start) {
    std::vector<Sound> out;
    uint32_t hz = 0;
    uint64_t t = start;
    auto run = [&](uint64_t until) {
        if (until <= t) return;
        if (!out.empty() && out.back().hz == hz)
            out.back().ms += until - t;
        else
            out.push_back({hz, until - t});
        t = until;
    };
    for (const auto& change : pc.host.sound_changes()) {
        if (change.at_ms < start) continue;
        run(change.at_ms);
        hz = change.hz;
    }
    run(pc.machine.now_ms());
    return out;
}

}  // namespace testing_support
