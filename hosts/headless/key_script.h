// Key scripts: the keys a run types, written as a line of tokens.
//
//   a  A  7  %  ...        one printable character, typed as on a US keyboard
//                          (capitals and shifted symbols with Shift)
//   space enter esc backspace tab
//   up down left right     the grey cursor keys
//   f1 .. f10  alt-a .. alt-z
//   kp0 .. kp9             the numeric keypad (its meaning follows NumLock)
//   +MS                    the next key MS milliseconds after the previous one
//   @MS                    the next key at MS milliseconds after the start
//
// Tokens are separated by spaces. A key without a timing token comes 50 ms
// after the previous one, the first at 0 ms. Names are case-insensitive; a
// single character is taken as written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hosts {

struct ScriptedKey {
    uint64_t at_ms;
    uint8_t scan;
    unsigned mods;  // pc::KeyMods
    bool grey;
    bool operator==(const ScriptedKey&) const = default;
};

// The gap between two keys when the script gives no timing.
constexpr uint64_t default_key_gap_ms = 50;

// Parses a script. On a bad token returns false and sets *error to a message
// that names the token.
bool parse_key_script(std::string_view script, std::vector<ScriptedKey>* keys, std::string* error);

}  // namespace hosts
