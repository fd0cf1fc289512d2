// The limits every reader of outside input keeps to (the command line, key
// scripts, replay files), so that what one writes another reads, and a bad
// input gives a short message instead of a run that never ends.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hosts {

// The latest machine time anything may be scheduled for: 10^10 ms, about
// 115 days. Key script times (@MS, and +MS summed), --until, --shot times and
// replay file times beyond it are refused.
constexpr uint64_t max_machine_ms = 10'000'000'000ULL;

// The longest line a replay file may have, without its line end.
constexpr size_t max_replay_line = 4096;

}  // namespace hosts
