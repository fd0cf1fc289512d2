#include "hosts/common/key_input.h"

#include "hosts/common/pc_charset.h"

namespace hosts {

namespace {

namespace f = pc::shift_flag;

// The 102-key keyboard's key between left Shift and Z (< > on many layouts).
constexpr uint8_t extra_key = 0x56;

bool is_modifier(uint8_t scan) {
    return scan == pc::scan::left_shift || scan == pc::scan::right_shift ||
           scan == pc::scan::ctrl || scan == pc::scan::alt;
}

bool is_lock(uint8_t scan) {
    return scan == pc::scan::caps_lock || scan == pc::scan::num_lock ||
           scan == pc::scan::scroll_lock;
}

// The held flag bits as Keyboard::press takes the modifiers.
unsigned key_mods(uint16_t held) {
    unsigned mods = pc::mod_none;
    if (held & (f::left_shift | f::right_shift)) mods |= pc::mod_shift;
    if (held & f::ctrl) mods |= pc::mod_ctrl;
    if (held & f::alt) mods |= pc::mod_alt;
    return mods;
}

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

Input stroke(uint8_t scan, unsigned mods, bool grey, int16_t character = -1) {
    return Input{0, scan, mods, grey, character};
}

}  // namespace

void held_inputs(uint16_t held, uint16_t* held_sent, std::vector<Input>* out) {
    if (held == *held_sent) return;
    *held_sent = held;
    Input change;
    change.kind = InputKind::held;
    change.held = held;
    out->push_back(change);
}

std::optional<Input> struck_key(const KeyEvent& event) {
    const uint8_t scan = event.key.scan;
    if (is_modifier(scan) || (event.repeat && is_lock(scan))) return std::nullopt;
    const unsigned mods = key_mods(event.held);
    const Input as_placed = stroke(scan, mods, event.key.grey);
    if (event.key.grey || !types_character(scan)) return as_placed;
    const bool typed_char = event.typed != 0;
    if (mods & (pc::mod_alt | pc::mod_ctrl)) {
        // A character other than the label is the layout's own (AltGr, Option).
        const bool layouts_own = typed_char && lower(event.typed) != lower(event.label);
        if (!layouts_own) {
            if (uint8_t letter = letter_scan(event.label)) return stroke(letter, mods, false);
            // A key a US keyboard has a letter on, labelled otherwise here (the
            // comma where US has M): no Alt or Ctrl letter the label does not show.
            if (event.label != 0 && is_us_letter(scan)) return std::nullopt;
            return as_placed;
        }
    }
    if (!typed_char) return std::nullopt;
    std::optional<uint8_t> ch = pc_character(event.typed);
    if (!ch) return std::nullopt;
    return stroke(scan, mods, false, *ch);
}

void key_inputs(const KeyEvent& event, uint16_t* held_sent, std::vector<Input>* out) {
    held_inputs(event.held, held_sent, out);
    if (std::optional<Input> struck = struck_key(event)) out->push_back(*struck);
}

bool types_character(uint8_t s) {
    return (s >= 0x02 && s <= 0x0D) || (s >= 0x10 && s <= 0x1B) || (s >= 0x1E && s <= 0x29) ||
           (s >= 0x2B && s <= 0x35) || s == extra_key;
}

bool awaits_character(const KeyEvent& event) {
    return types_character(event.key.scan) && event.typed == 0 &&
           !(event.held & (f::ctrl | f::alt));
}

bool press_key(pc::Keyboard& keyboard, const Input& key) {
    if (key.character < 0) return keyboard.press(key.scan, key.mods, key.grey);
    return keyboard.push_word(static_cast<uint16_t>(key.scan << 8 | (key.character & 0xFF)));
}

}  // namespace hosts
