// What the key script fuzz target asks of the key script parser, for the
// ordinary tests as well: any text either is refused with a short message or
// reads as keys within the latest machine time, which written back as a
// script (input_token) read as the same keys again. The replay file and
// command line entries use the same pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/input.h"
#include "hosts/common/key_script.h"
#include "hosts/common/limits.h"

namespace fuzz_entries {

// The longest message a reader of outside input gives for bad input (its
// fixed words and one quoted excerpt of the input), without a file's name.
constexpr size_t longest_message = 200;

// A message as a reader of outside input must give one: not empty, one line
// of printable characters, at most longest_message of them.
inline bool short_message(std::string_view message) {
    if (message.empty() || message.size() > longest_message) return false;
    for (const char c : message)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

// The keys as a script: "@MS TOKEN" for each, separated by spaces.
inline std::string script_of(const std::vector<hosts::Input>& keys) {
    std::string script;
    for (const hosts::Input& k : keys)
        script +=
            (script.empty() ? "@" : " @") + std::to_string(k.at_ms) + " " + hosts::input_token(k);
    return script;
}

// Empty when the script holds (above), else what went wrong.
inline std::string key_script_round_trip(std::string_view script) {
    std::vector<hosts::Input> keys;
    std::string error;
    if (!hosts::parse_key_script(script, &keys, &error))
        return short_message(error) ? "" : "refused with a bad message: " + error;
    for (const hosts::Input& k : keys)
        if (k.at_ms > hosts::max_machine_ms)
            return "a key at " + std::to_string(k.at_ms) + " ms, after the latest time";
    const std::string written = script_of(keys);
    std::vector<hosts::Input> again;
    if (!hosts::parse_key_script(written, &again, &error))
        return "the script written back, '" + written + "', is refused: " + error;
    if (again != keys) return "the script written back, '" + written + "', reads as other keys";
    if (script_of(again) != written) return "the keys read back write another script";
    return "";
}

}  // namespace fuzz_entries
