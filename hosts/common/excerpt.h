// Bad input as a message quotes it: at most excerpt_length characters of
// it, anything unprintable as '?', and "..." when it was cut, so that a
// message stays one short line whatever it is given.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hosts {

constexpr size_t excerpt_length = 40;

// s quoted: 'text' or 'text...'.
std::string excerpt(std::string_view s);

}  // namespace hosts
