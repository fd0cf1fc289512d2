#include "hosts/common/excerpt.h"

namespace hosts {

std::string excerpt(std::string_view s) {
    std::string out = "'";
    for (size_t i = 0; i < s.size() && i < excerpt_length; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        out += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
    if (s.size() > excerpt_length) out += "...";
    return out + "'";
}

}  // namespace hosts
