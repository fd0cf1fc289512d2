#include "hosts/common/layout_key.h"

#include "hosts/common/pc_charset.h"

namespace hosts {

namespace {

// The 102-key keyboard's key between left Shift and Z (< > on many layouts).
constexpr uint8_t extra_key = 0x56;

// The US scan code of a letter.
uint8_t letter_scan(char32_t c) {
    constexpr char rows[] = "qwertyuiop....asdfghjkl.....zxcvbnm";  // from 0x10
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    for (uint8_t i = 0; rows[i]; ++i)
        if (rows[i] != '.' && static_cast<char32_t>(rows[i]) == c) return 0x10 + i;
    return 0;
}

bool is_us_letter(uint8_t scan) {
    for (char32_t c = 'a'; c <= 'z'; ++c)
        if (letter_scan(c) == scan) return true;
    return false;
}

char32_t lower(char32_t c) {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

}  // namespace

bool types_character(uint8_t s) {
    return (s >= 0x02 && s <= 0x0D) || (s >= 0x10 && s <= 0x1B) || (s >= 0x1E && s <= 0x29) ||
           (s >= 0x2B && s <= 0x35) || s == extra_key;
}

std::optional<KeyStroke> layout_stroke(const LayoutKey& key) {
    const KeyStroke as_placed{key.scan, key.mods, key.grey};
    if (key.grey || !types_character(key.scan)) return as_placed;
    const bool typed_char = key.typed != 0;
    if (key.mods & (pc::mod_alt | pc::mod_ctrl)) {
        // A character other than the label is the layout's own (AltGr, Option).
        const bool layouts_own = typed_char && lower(key.typed) != lower(key.label);
        if (!layouts_own) {
            if (uint8_t scan = letter_scan(key.label)) return KeyStroke{scan, key.mods};
            // A key a US keyboard has a letter on, labelled otherwise here (the
            // comma where US has M): no Alt or Ctrl letter the label does not show.
            if (key.label != 0 && is_us_letter(key.scan)) return std::nullopt;
            return as_placed;
        }
    }
    if (!typed_char) return std::nullopt;
    std::optional<uint8_t> ch = pc_character(key.typed);
    if (!ch) return std::nullopt;
    return KeyStroke{key.scan, key.mods, false, *ch};
}

}  // namespace hosts
