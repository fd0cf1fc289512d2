// Whole numbers as the command line, key scripts and replay files write
// them: decimal digits only, no sign, no spaces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hosts {

// The number s spells in 1 to max_digits digits (max_digits at most 19, so
// it always fits); nullopt when s is empty, longer or holds anything else.
inline std::optional<uint64_t> parse_decimal(std::string_view s, size_t max_digits) {
    if (s.empty() || s.size() > max_digits) return std::nullopt;
    uint64_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<uint64_t>(c - '0');
    }
    return n;
}

}  // namespace hosts
