/*
 * Ties each keyboard place to the PC key found there, through one constant table whose rows hold a
 * DOM code, a USB HID usage id and a PC key. key_positions hands out the whole table for a caller
 * to search by whatever field it has, while key_at_usage does the search by usage id itself. Both
 * read the same rows, so a row added to the table reaches both. Nothing is written after compile
 * time, so the functions can be called in any order.
 */
#include "hosts/common/key_positions.h"

#include "pc/keyboard.h"

namespace hosts {

namespace {

namespace s = pc::scan;
// Names the last field in the cursor and editing rows. It matters because those keys share scan
// codes with the keypad: Home and Numpad7 both carry s::kp7, and this flag alone tells them apart.
constexpr bool grey = true;

// In the order of the PC's scan codes; the usage ids are those of the USB HID
// keyboard page.
constexpr KeyPosition table[] = {
    {"Escape", 0x29, {s::esc, false}},
    {"Digit1", 0x1E, {0x02, false}},
    {"Digit2", 0x1F, {0x03, false}},
    {"Digit3", 0x20, {0x04, false}},
    {"Digit4", 0x21, {0x05, false}},
    {"Digit5", 0x22, {0x06, false}},
    {"Digit6", 0x23, {0x07, false}},
    {"Digit7", 0x24, {0x08, false}},
    {"Digit8", 0x25, {0x09, false}},
    {"Digit9", 0x26, {0x0A, false}},
    {"Digit0", 0x27, {0x0B, false}},
    {"Minus", 0x2D, {0x0C, false}},
    {"Equal", 0x2E, {0x0D, false}},
    {"Backspace", 0x2A, {s::backspace, false}},
    {"Tab", 0x2B, {s::tab, false}},
    {"KeyQ", 0x14, {0x10, false}},
    {"KeyW", 0x1A, {0x11, false}},
    {"KeyE", 0x08, {0x12, false}},
    {"KeyR", 0x15, {0x13, false}},
    {"KeyT", 0x17, {0x14, false}},
    {"KeyY", 0x1C, {0x15, false}},
    {"KeyU", 0x18, {0x16, false}},
    {"KeyI", 0x0C, {0x17, false}},
    {"KeyO", 0x12, {0x18, false}},
    {"KeyP", 0x13, {0x19, false}},
    {"BracketLeft", 0x2F, {0x1A, false}},
    {"BracketRight", 0x30, {0x1B, false}},
    {"Enter", 0x28, {s::enter, false}},
    {"ControlLeft", 0xE0, {s::ctrl, false}},
    {"KeyA", 0x04, {0x1E, false}},
    {"KeyS", 0x16, {0x1F, false}},
    {"KeyD", 0x07, {0x20, false}},
    {"KeyF", 0x09, {0x21, false}},
    {"KeyG", 0x0A, {0x22, false}},
    {"KeyH", 0x0B, {0x23, false}},
    {"KeyJ", 0x0D, {0x24, false}},
    {"KeyK", 0x0E, {0x25, false}},
    {"KeyL", 0x0F, {0x26, false}},
    {"Semicolon", 0x33, {0x27, false}},
    {"Quote", 0x34, {0x28, false}},
    {"Backquote", 0x35, {0x29, false}},
    {"ShiftLeft", 0xE1, {s::left_shift, false}},
    {"Backslash", 0x31, {0x2B, false}},
    {"KeyZ", 0x1D, {0x2C, false}},
    {"KeyX", 0x1B, {0x2D, false}},
    {"KeyC", 0x06, {0x2E, false}},
    {"KeyV", 0x19, {0x2F, false}},
    {"KeyB", 0x05, {0x30, false}},
    {"KeyN", 0x11, {0x31, false}},
    {"KeyM", 0x10, {0x32, false}},
    {"Comma", 0x36, {0x33, false}},
    {"Period", 0x37, {0x34, false}},
    {"Slash", 0x38, {0x35, false}},
    {"ShiftRight", 0xE5, {s::right_shift, false}},
    {"NumpadMultiply", 0x55, {0x37, false}},
    {"AltLeft", 0xE2, {s::alt, false}},
    {"Space", 0x2C, {s::space, false}},
    {"CapsLock", 0x39, {s::caps_lock, false}},
    {"F1", 0x3A, {0x3B, false}},
    {"F2", 0x3B, {0x3C, false}},
    {"F3", 0x3C, {0x3D, false}},
    {"F4", 0x3D, {0x3E, false}},
    {"F5", 0x3E, {0x3F, false}},
    {"F6", 0x3F, {0x40, false}},
    {"F7", 0x40, {0x41, false}},
    {"F8", 0x41, {0x42, false}},
    {"F9", 0x42, {0x43, false}},
    {"F10", 0x43, {0x44, false}},
    {"NumLock", 0x53, {s::num_lock, false}},
    {"ScrollLock", 0x47, {s::scroll_lock, false}},
    {"Numpad7", 0x5F, {s::kp7, false}},
    {"Numpad8", 0x60, {s::kp8, false}},
    {"Numpad9", 0x61, {s::kp9, false}},
    {"NumpadSubtract", 0x56, {s::kp_minus, false}},
    {"Numpad4", 0x5C, {s::kp4, false}},
    {"Numpad5", 0x5D, {s::kp5, false}},
    {"Numpad6", 0x5E, {s::kp6, false}},
    {"NumpadAdd", 0x57, {s::kp_plus, false}},
    {"Numpad1", 0x59, {s::kp1, false}},
    {"Numpad2", 0x5A, {s::kp2, false}},
    {"Numpad3", 0x5B, {s::kp3, false}},
    {"Numpad0", 0x62, {s::kp0, false}},
    {"NumpadDecimal", 0x63, {s::kp_dot, false}},
    {"IntlBackslash", 0x64, {0x56, false}},  // the 102-key keyboard's key beside left Shift
    // The keys an enhanced keyboard added. Keypad Enter and keypad slash reach
    // the BIOS as the main Enter and slash keys.
    {"NumpadEnter", 0x58, {s::enter, false}},
    {"NumpadDivide", 0x54, {0x35, false}},
    {"ControlRight", 0xE4, {s::ctrl, false}},
    {"AltRight", 0xE6, {s::alt, false}},
    {"ArrowUp", 0x52, {s::up, grey}},
    {"ArrowDown", 0x51, {s::down, grey}},
    {"ArrowLeft", 0x50, {s::left, grey}},
    {"ArrowRight", 0x4F, {s::right, grey}},
    {"Home", 0x4A, {s::kp7, grey}},
    {"End", 0x4D, {s::kp1, grey}},
    {"PageUp", 0x4B, {s::kp9, grey}},
    {"PageDown", 0x4E, {s::kp3, grey}},
    {"Insert", 0x49, {s::kp0, grey}},
    {"Delete", 0x4C, {s::kp_dot, grey}},
};

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run and the caller
// owns nothing.
std::span<const KeyPosition> key_positions() {
    return table;
}

// A linear search that stops at the first match: 0x4A gives Home, which is s::kp7 with grey set.
// The answer can't be turned back into a usage id, since 0x28 and 0x58 both give s::enter without
// grey.
std::optional<PcKey> key_at_usage(int usage) {
    // The usage stays an int in the comparison. Narrowed to a byte, 0x104 would become 0x04 and
    // pass for KeyA; as it is, it matches no row, and neither does a negative value.
    for (const KeyPosition& p : table)
        if (p.usage == usage) return p.key;
    return std::nullopt;
}

}  // namespace hosts
