/*
 * Translates SDL scancodes into the PC keyboard's scan codes, each with a flag that tells the grey
 * keys from the keypad keys. The pairs are written as a readable list, which is spread on first
 * use into an array indexed by scancode, so a lookup is one bounds check and one read. Scancodes
 * name key positions, not characters, so the user's layout plays no part here. A lookup by key
 * name goes through SDL to a scancode and then takes the same path.
 */
#include "hosts/desktop/keymap.h"

#include <SDL.h>

#include <array>

#include "pc/keyboard.h"

namespace hosts {

namespace {

// One SDL key and the PC key it acts as. grey is needed where two keys share a scan code: Home and
// keypad 7 are both kp7, and only the flag separates them.
struct Entry {
    SDL_Scancode sdl;
    uint8_t scan;
    bool grey;
};

// The order of the rows is free, but an SDL key should appear once, since a later row would
// replace an earlier one. Several SDL keys may share a PC key: left and right Ctrl give the same
// scan code and flag, so they cannot be told apart after the lookup. A key without a row, such as
// F11 or F12, has no PC key.
constexpr Entry table[] = {
    {SDL_SCANCODE_ESCAPE, pc::scan::esc, false},
    {SDL_SCANCODE_1, 0x02, false},
    {SDL_SCANCODE_2, 0x03, false},
    {SDL_SCANCODE_3, 0x04, false},
    {SDL_SCANCODE_4, 0x05, false},
    {SDL_SCANCODE_5, 0x06, false},
    {SDL_SCANCODE_6, 0x07, false},
    {SDL_SCANCODE_7, 0x08, false},
    {SDL_SCANCODE_8, 0x09, false},
    {SDL_SCANCODE_9, 0x0A, false},
    {SDL_SCANCODE_0, 0x0B, false},
    {SDL_SCANCODE_MINUS, 0x0C, false},
    {SDL_SCANCODE_EQUALS, 0x0D, false},
    {SDL_SCANCODE_BACKSPACE, pc::scan::backspace, false},
    {SDL_SCANCODE_TAB, pc::scan::tab, false},
    {SDL_SCANCODE_Q, 0x10, false},
    {SDL_SCANCODE_W, 0x11, false},
    {SDL_SCANCODE_E, 0x12, false},
    {SDL_SCANCODE_R, 0x13, false},
    {SDL_SCANCODE_T, 0x14, false},
    {SDL_SCANCODE_Y, 0x15, false},
    {SDL_SCANCODE_U, 0x16, false},
    {SDL_SCANCODE_I, 0x17, false},
    {SDL_SCANCODE_O, 0x18, false},
    {SDL_SCANCODE_P, 0x19, false},
    {SDL_SCANCODE_LEFTBRACKET, 0x1A, false},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B, false},
    {SDL_SCANCODE_RETURN, pc::scan::enter, false},
    {SDL_SCANCODE_LCTRL, pc::scan::ctrl, false},
    {SDL_SCANCODE_A, 0x1E, false},
    {SDL_SCANCODE_S, 0x1F, false},
    {SDL_SCANCODE_D, 0x20, false},
    {SDL_SCANCODE_F, 0x21, false},
    {SDL_SCANCODE_G, 0x22, false},
    {SDL_SCANCODE_H, 0x23, false},
    {SDL_SCANCODE_J, 0x24, false},
    {SDL_SCANCODE_K, 0x25, false},
    {SDL_SCANCODE_L, 0x26, false},
    {SDL_SCANCODE_SEMICOLON, 0x27, false},
    {SDL_SCANCODE_APOSTROPHE, 0x28, false},
    {SDL_SCANCODE_GRAVE, 0x29, false},
    {SDL_SCANCODE_LSHIFT, pc::scan::left_shift, false},
    {SDL_SCANCODE_BACKSLASH, 0x2B, false},
    {SDL_SCANCODE_Z, 0x2C, false},
    {SDL_SCANCODE_X, 0x2D, false},
    {SDL_SCANCODE_C, 0x2E, false},
    {SDL_SCANCODE_V, 0x2F, false},
    {SDL_SCANCODE_B, 0x30, false},
    {SDL_SCANCODE_N, 0x31, false},
    {SDL_SCANCODE_M, 0x32, false},
    {SDL_SCANCODE_COMMA, 0x33, false},
    {SDL_SCANCODE_PERIOD, 0x34, false},
    {SDL_SCANCODE_SLASH, 0x35, false},
    {SDL_SCANCODE_NONUSBACKSLASH, 0x56, false},  // the 102-key keyboard's key beside left Shift
    {SDL_SCANCODE_RSHIFT, pc::scan::right_shift, false},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37, false},
    {SDL_SCANCODE_LALT, pc::scan::alt, false},
    {SDL_SCANCODE_SPACE, pc::scan::space, false},
    {SDL_SCANCODE_CAPSLOCK, pc::scan::caps_lock, false},
    {SDL_SCANCODE_F1, 0x3B, false},
    {SDL_SCANCODE_F2, 0x3C, false},
    {SDL_SCANCODE_F3, 0x3D, false},
    {SDL_SCANCODE_F4, 0x3E, false},
    {SDL_SCANCODE_F5, 0x3F, false},
    {SDL_SCANCODE_F6, 0x40, false},
    {SDL_SCANCODE_F7, 0x41, false},
    {SDL_SCANCODE_F8, 0x42, false},
    {SDL_SCANCODE_F9, 0x43, false},
    {SDL_SCANCODE_F10, 0x44, false},
    {SDL_SCANCODE_NUMLOCKCLEAR, pc::scan::num_lock, false},
    {SDL_SCANCODE_SCROLLLOCK, pc::scan::scroll_lock, false},
    {SDL_SCANCODE_KP_7, pc::scan::kp7, false},
    {SDL_SCANCODE_KP_8, pc::scan::kp8, false},
    {SDL_SCANCODE_KP_9, pc::scan::kp9, false},
    {SDL_SCANCODE_KP_MINUS, pc::scan::kp_minus, false},
    {SDL_SCANCODE_KP_4, pc::scan::kp4, false},
    {SDL_SCANCODE_KP_5, pc::scan::kp5, false},
    {SDL_SCANCODE_KP_6, pc::scan::kp6, false},
    {SDL_SCANCODE_KP_PLUS, pc::scan::kp_plus, false},
    {SDL_SCANCODE_KP_1, pc::scan::kp1, false},
    {SDL_SCANCODE_KP_2, pc::scan::kp2, false},
    {SDL_SCANCODE_KP_3, pc::scan::kp3, false},
    {SDL_SCANCODE_KP_0, pc::scan::kp0, false},
    {SDL_SCANCODE_KP_PERIOD, pc::scan::kp_dot, false},
    // The keys an enhanced keyboard added. Keypad Enter and keypad slash reach
    // the BIOS as the main Enter and slash keys.
    {SDL_SCANCODE_KP_ENTER, pc::scan::enter, false},
    {SDL_SCANCODE_KP_DIVIDE, 0x35, false},
    {SDL_SCANCODE_RCTRL, pc::scan::ctrl, false},
    {SDL_SCANCODE_RALT, pc::scan::alt, false},
    {SDL_SCANCODE_UP, pc::scan::up, true},
    {SDL_SCANCODE_DOWN, pc::scan::down, true},
    {SDL_SCANCODE_LEFT, pc::scan::left, true},
    {SDL_SCANCODE_RIGHT, pc::scan::right, true},
    {SDL_SCANCODE_HOME, pc::scan::kp7, true},
    {SDL_SCANCODE_END, pc::scan::kp1, true},
    {SDL_SCANCODE_PAGEUP, pc::scan::kp9, true},
    {SDL_SCANCODE_PAGEDOWN, pc::scan::kp3, true},
    {SDL_SCANCODE_INSERT, pc::scan::kp0, true},
    {SDL_SCANCODE_DELETE, pc::scan::kp_dot, true},
};

// The array is built by the first call and kept until the program ends, so the returned reference
// stays valid. C++ runs the initialiser of a local static once, even if two threads arrive
// together.
const std::array<std::optional<PcKey>, SDL_NUM_SCANCODES>& by_scancode() {
    static const auto map = [] {
        std::array<std::optional<PcKey>, SDL_NUM_SCANCODES> m{};
        // Slots that no row names stay empty, which is how pc_key reports a key the PC keyboard
        // lacks.
        for (const Entry& e : table) m[e.sdl] = PcKey{e.scan, e.grey};
        return m;
    }();
    return map;
}

}  // namespace

// Gives nothing for a key without a row and for a number outside the array. The range test must
// come before the read, as the argument is a plain int; 0 is SDL's unknown scancode and is turned
// away with the negatives.
std::optional<PcKey> pc_key(int sdl_scancode) {
    if (sdl_scancode <= 0 || sdl_scancode >= SDL_NUM_SCANCODES) return std::nullopt;
    return by_scancode()[sdl_scancode];
}

// SDL answers a name it does not know with the unknown scancode 0, which pc_key turns into an
// empty result, so no separate check is needed. The name Home, for example, gives kp7 with grey
// set.
std::optional<PcKey> pc_key_named(const char* sdl_key_name) {
    return pc_key(SDL_GetScancodeFromName(sdl_key_name));
}

}  // namespace hosts
