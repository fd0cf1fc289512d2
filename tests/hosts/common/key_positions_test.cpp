/*
 * Checks the shared table that places keys on the PC keyboard, against a full list of expected
 * rows. Each row is looked up twice, by its DOM code through key_positions() and by its USB usage
 * through key_at_usage(), and both must give the same scan code and grey flag. Further tests check
 * that codes and usages do not repeat and that usages without a place return nothing. A key added
 * to the table needs a row here too, because the sizes are compared.
 */
#include "hosts/common/key_positions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using hosts::KeyPosition;
using hosts::PcKey;

// The keys as the hosts placed them when each kept a table of its own (the
// page by DOM code, the desktop by SDL scancode): the DOM code, SDL's name
// and value of the scancode (the key's USB HID usage id), the scan code,
// whether it is a grey key.
struct OldKey {
    const char* code;
    // Used only to label failures; no check compares it.
    const char* sdl_name;
    int usage;
    // Not unique: Enter and keypad Enter are both 0x1C, and the two Ctrl keys both 0x1D, so a scan
    // code cannot be turned back into one row.
    uint8_t scan;
    // Tells apart keys that share a scan code: Home is 0x47 with the flag, keypad 7 is 0x47
    // without. Keypad Enter, keypad divide, right Ctrl and right Alt are not marked grey here, so
    // they equal their main-block or left-hand partners.
    bool grey;
};
// clang-format off
constexpr OldKey old_keys[] = {
    {"Escape", "ESCAPE", 0x29, 0x01, false}, {"Digit1", "1", 0x1E, 0x02, false},
    {"Digit2", "2", 0x1F, 0x03, false}, {"Digit3", "3", 0x20, 0x04, false},
    {"Digit4", "4", 0x21, 0x05, false}, {"Digit5", "5", 0x22, 0x06, false},
    {"Digit6", "6", 0x23, 0x07, false}, {"Digit7", "7", 0x24, 0x08, false},
    {"Digit8", "8", 0x25, 0x09, false}, {"Digit9", "9", 0x26, 0x0A, false},
    {"Digit0", "0", 0x27, 0x0B, false}, {"Minus", "MINUS", 0x2D, 0x0C, false},
    {"Equal", "EQUALS", 0x2E, 0x0D, false}, {"Backspace", "BACKSPACE", 0x2A, 0x0E, false},
    {"Tab", "TAB", 0x2B, 0x0F, false}, {"KeyQ", "Q", 0x14, 0x10, false},
    {"KeyW", "W", 0x1A, 0x11, false}, {"KeyE", "E", 0x08, 0x12, false},
    {"KeyR", "R", 0x15, 0x13, false}, {"KeyT", "T", 0x17, 0x14, false},
    {"KeyY", "Y", 0x1C, 0x15, false}, {"KeyU", "U", 0x18, 0x16, false},
    {"KeyI", "I", 0x0C, 0x17, false}, {"KeyO", "O", 0x12, 0x18, false},
    {"KeyP", "P", 0x13, 0x19, false}, {"BracketLeft", "LEFTBRACKET", 0x2F, 0x1A, false},
    {"BracketRight", "RIGHTBRACKET", 0x30, 0x1B, false}, {"Enter", "RETURN", 0x28, 0x1C, false},
    {"ControlLeft", "LCTRL", 0xE0, 0x1D, false}, {"KeyA", "A", 0x04, 0x1E, false},
    {"KeyS", "S", 0x16, 0x1F, false}, {"KeyD", "D", 0x07, 0x20, false},
    {"KeyF", "F", 0x09, 0x21, false}, {"KeyG", "G", 0x0A, 0x22, false},
    {"KeyH", "H", 0x0B, 0x23, false}, {"KeyJ", "J", 0x0D, 0x24, false},
    {"KeyK", "K", 0x0E, 0x25, false}, {"KeyL", "L", 0x0F, 0x26, false},
    {"Semicolon", "SEMICOLON", 0x33, 0x27, false}, {"Quote", "APOSTROPHE", 0x34, 0x28, false},
    {"Backquote", "GRAVE", 0x35, 0x29, false}, {"ShiftLeft", "LSHIFT", 0xE1, 0x2A, false},
    {"Backslash", "BACKSLASH", 0x31, 0x2B, false}, {"KeyZ", "Z", 0x1D, 0x2C, false},
    {"KeyX", "X", 0x1B, 0x2D, false}, {"KeyC", "C", 0x06, 0x2E, false},
    {"KeyV", "V", 0x19, 0x2F, false}, {"KeyB", "B", 0x05, 0x30, false},
    {"KeyN", "N", 0x11, 0x31, false}, {"KeyM", "M", 0x10, 0x32, false},
    {"Comma", "COMMA", 0x36, 0x33, false}, {"Period", "PERIOD", 0x37, 0x34, false},
    {"Slash", "SLASH", 0x38, 0x35, false}, {"IntlBackslash", "NONUSBACKSLASH", 0x64, 0x56, false},
    {"ShiftRight", "RSHIFT", 0xE5, 0x36, false},
    {"NumpadMultiply", "KP_MULTIPLY", 0x55, 0x37, false}, {"AltLeft", "LALT", 0xE2, 0x38, false},
    {"Space", "SPACE", 0x2C, 0x39, false}, {"CapsLock", "CAPSLOCK", 0x39, 0x3A, false},
    {"F1", "F1", 0x3A, 0x3B, false}, {"F2", "F2", 0x3B, 0x3C, false},
    {"F3", "F3", 0x3C, 0x3D, false}, {"F4", "F4", 0x3D, 0x3E, false},
    {"F5", "F5", 0x3E, 0x3F, false}, {"F6", "F6", 0x3F, 0x40, false},
    {"F7", "F7", 0x40, 0x41, false}, {"F8", "F8", 0x41, 0x42, false},
    {"F9", "F9", 0x42, 0x43, false}, {"F10", "F10", 0x43, 0x44, false},
    {"NumLock", "NUMLOCKCLEAR", 0x53, 0x45, false},
    {"ScrollLock", "SCROLLLOCK", 0x47, 0x46, false}, {"Numpad7", "KP_7", 0x5F, 0x47, false},
    {"Numpad8", "KP_8", 0x60, 0x48, false}, {"Numpad9", "KP_9", 0x61, 0x49, false},
    {"NumpadSubtract", "KP_MINUS", 0x56, 0x4A, false}, {"Numpad4", "KP_4", 0x5C, 0x4B, false},
    {"Numpad5", "KP_5", 0x5D, 0x4C, false}, {"Numpad6", "KP_6", 0x5E, 0x4D, false},
    {"NumpadAdd", "KP_PLUS", 0x57, 0x4E, false}, {"Numpad1", "KP_1", 0x59, 0x4F, false},
    {"Numpad2", "KP_2", 0x5A, 0x50, false}, {"Numpad3", "KP_3", 0x5B, 0x51, false},
    {"Numpad0", "KP_0", 0x62, 0x52, false}, {"NumpadDecimal", "KP_PERIOD", 0x63, 0x53, false},
    {"NumpadEnter", "KP_ENTER", 0x58, 0x1C, false},
    {"NumpadDivide", "KP_DIVIDE", 0x54, 0x35, false},
    {"ControlRight", "RCTRL", 0xE4, 0x1D, false}, {"AltRight", "RALT", 0xE6, 0x38, false},
    {"ArrowUp", "UP", 0x52, 0x48, true}, {"ArrowDown", "DOWN", 0x51, 0x50, true},
    {"ArrowLeft", "LEFT", 0x50, 0x4B, true}, {"ArrowRight", "RIGHT", 0x4F, 0x4D, true},
    {"Home", "HOME", 0x4A, 0x47, true}, {"End", "END", 0x4D, 0x4F, true},
    {"PageUp", "PAGEUP", 0x4B, 0x49, true}, {"PageDown", "PAGEDOWN", 0x4E, 0x51, true},
    {"Insert", "INSERT", 0x49, 0x52, true}, {"Delete", "DELETE", 0x4C, 0x53, true},
};
// clang-format on

TEST(KeyPositions, EveryKeyIsWhereThePageAndTheWindowHadItAndNoOther) {
    // Each old key must appear exactly once under its code, with its usage and PC key unchanged.
    for (const OldKey& k : old_keys) {
        SCOPED_TRACE(testing::Message() << k.code << " / SDL_SCANCODE_" << k.sdl_name);
        int found = 0;
        for (const KeyPosition& p : hosts::key_positions()) {
            // Wrapping one side in std::string compares the text; two char pointers would compare
            // addresses.
            if (std::string(p.code) != k.code) continue;
            ++found;
            EXPECT_EQ(p.usage, k.usage);
            EXPECT_EQ(p.key, (PcKey{k.scan, k.grey}));
        }
        EXPECT_EQ(found, 1);
        std::optional<PcKey> at = hosts::key_at_usage(k.usage);
        // Stops the test here, since the next line reads the optional and an empty one has no
        // value to read.
        ASSERT_TRUE(at.has_value());
        EXPECT_EQ(*at, (PcKey{k.scan, k.grey}));
    }
    // The codes in old_keys are all different and each was found once, so equal sizes mean the
    // table holds no further key.
    EXPECT_EQ(hosts::key_positions().size(), std::size(old_keys));
}

// insert() reports false in second when the value was already in the set. Codes and usages are the
// two ways to look up a key, so a repeat would make the result depend on table order. Scan codes
// are left out because some are shared on purpose.
TEST(KeyPositions, EachPlaceHasOneCodeAndOneUsage) {
    std::set<std::string> codes;
    std::set<int> usages;
    for (const KeyPosition& p : hosts::key_positions()) {
        EXPECT_TRUE(codes.insert(p.code).second) << p.code;
        EXPECT_TRUE(usages.insert(p.usage).second) << p.code;
    }
}

// Several of these sit right beside usages that do have a place: 0x46 and 0x48 surround Scroll
// Lock at 0x47, and 0x32 follows Backslash at 0x31. Values outside a byte, 0x100 and -1, must also
// come back empty.
TEST(KeyPositions, KeysTheHostKeepsOrThePcLacksHaveNoPlace) {
    // No key, F11, F12, PrintScreen, Pause, the ISO key by Enter as its own
    // usage, the menu key, keypad =, the GUI keys, beyond the keyboard page.
    for (int usage : {0x00, 0x44, 0x45, 0x46, 0x48, 0x32, 0x65, 0x67, 0xE3, 0xE7, 0xFF, 0x100, -1})
        EXPECT_FALSE(hosts::key_at_usage(usage).has_value()) << std::hex << usage;
}

}  // namespace
