#include "pc/keyboard.h"

#include <cstddef>

namespace pc {

namespace {

// The words a US keyboard's BIOS stores for one key: plain, with Shift, with
// Ctrl and with Alt. 0 means the BIOS stores nothing for that combination.
struct KeyWords {
    uint8_t scan;
    uint16_t plain, shifted, ctrl, alt;
};

// Keys of the main block (letters are handled apart because of Caps Lock).
// clang-format off
constexpr KeyWords main_block[] = {
    {0x01, 0x011B, 0x011B, 0x011B, 0},       // Esc
    {0x02, 0x0231, 0x0221, 0,      0x7800},  // 1 !
    {0x03, 0x0332, 0x0340, 0x0300, 0x7900},  // 2 @
    {0x04, 0x0433, 0x0423, 0,      0x7A00},  // 3 #
    {0x05, 0x0534, 0x0524, 0,      0x7B00},  // 4 $
    {0x06, 0x0635, 0x0625, 0,      0x7C00},  // 5 %
    {0x07, 0x0736, 0x075E, 0x071E, 0x7D00},  // 6 ^
    {0x08, 0x0837, 0x0826, 0,      0x7E00},  // 7 &
    {0x09, 0x0938, 0x092A, 0,      0x7F00},  // 8 *
    {0x0A, 0x0A39, 0x0A28, 0,      0x8000},  // 9 (
    {0x0B, 0x0B30, 0x0B29, 0,      0x8100},  // 0 )
    {0x0C, 0x0C2D, 0x0C5F, 0x0C1F, 0x8200},  // - _
    {0x0D, 0x0D3D, 0x0D2B, 0,      0x8300},  // = +
    {0x0E, 0x0E08, 0x0E08, 0x0E7F, 0},       // Backspace
    {0x0F, 0x0F09, 0x0F00, 0,      0},       // Tab
    {0x1A, 0x1A5B, 0x1A7B, 0x1A1B, 0},       // [ {
    {0x1B, 0x1B5D, 0x1B7D, 0x1B1D, 0},       // ] }
    {0x1C, 0x1C0D, 0x1C0D, 0x1C0A, 0},       // Enter
    {0x27, 0x273B, 0x273A, 0,      0},       // ; :
    {0x28, 0x2827, 0x2822, 0,      0},       // ' "
    {0x29, 0x2960, 0x297E, 0,      0},       // ` ~
    {0x2B, 0x2B5C, 0x2B7C, 0x2B1C, 0},       // \ |
    {0x33, 0x332C, 0x333C, 0,      0},       // , <
    {0x34, 0x342E, 0x343E, 0,      0},       // . >
    {0x35, 0x352F, 0x353F, 0,      0},       // / ?
    {0x37, 0x372A, 0x372A, 0,      0},       // keypad *
    {0x39, 0x3920, 0x3920, 0x3920, 0x3920},  // Space
    {0x4A, 0x4A2D, 0x4A2D, 0,      0},       // keypad -
    {0x4E, 0x4E2B, 0x4E2B, 0,      0},       // keypad +
};

// The numeric keypad: the cursor word (NumLock off), the digit word (on), the Ctrl word.
struct PadKey {
    uint8_t scan;
    uint16_t cursor, digit, ctrl;
};

constexpr PadKey pad_keys[] = {
    {0x47, 0x4700, 0x4737, 0x7700},  // Home  7
    {0x48, 0x4800, 0x4838, 0},       // Up    8
    {0x49, 0x4900, 0x4939, 0x8400},  // PgUp  9
    {0x4B, 0x4B00, 0x4B34, 0x7300},  // Left  4
    {0x4C, 0,      0x4C35, 0},       //       5
    {0x4D, 0x4D00, 0x4D36, 0x7400},  // Right 6
    {0x4F, 0x4F00, 0x4F31, 0x7500},  // End   1
    {0x50, 0x5000, 0x5032, 0},       // Down  2
    {0x51, 0x5100, 0x5133, 0x7600},  // PgDn  3
    {0x52, 0x5200, 0x5230, 0},       // Ins   0
    {0x53, 0x5300, 0x532E, 0},       // Del   .
};
// clang-format on

constexpr uint16_t w(uint8_t scan, uint8_t ch) {
    return static_cast<uint16_t>(scan << 8 | ch);
}

// The letter a scan code stands for, or 0.
char letter_of(uint8_t s) {
    static const char rows[] =
        "qwertyuiop"     // 0x10..0x19
        "....asdfghjkl"  // 0x1A..0x26 (0x1A..0x1D are not letters)
        ".....zxcvbnm";  // 0x27..0x32 (0x27..0x2B are not letters)
    if (s < 0x10 || s > 0x32) return 0;
    char c = rows[s - 0x10];
    return c == '.' ? 0 : c;
}

template <typename Entry, size_t n>
const Entry* find_scan(const Entry (&table)[n], uint8_t s) {
    for (const Entry& e : table)
        if (e.scan == s) return &e;
    return nullptr;
}

}  // namespace

uint16_t Keyboard::translate(uint8_t s, unsigned mods, bool grey) const {
    const bool shift = mods & mod_shift, ctrl = mods & mod_ctrl, alt = mods & mod_alt;

    if (s >= scan::f1 && s <= scan::f10) {
        uint16_t n = s - scan::f1;
        if (alt) return static_cast<uint16_t>((0x68 + n) << 8);
        if (ctrl) return static_cast<uint16_t>((0x5E + n) << 8);
        if (shift) return static_cast<uint16_t>((0x54 + n) << 8);
        return static_cast<uint16_t>(s << 8);
    }

    if (char c = letter_of(s)) {
        if (alt) return static_cast<uint16_t>(s << 8);
        if (ctrl) return w(s, static_cast<uint8_t>(c - 'a' + 1));
        bool upper = shift != static_cast<bool>(flags & shift_flag::caps_lock);
        return w(s, static_cast<uint8_t>(upper ? c - 'a' + 'A' : c));
    }

    if (const PadKey* pad = find_scan(pad_keys, s)) {
        // Alt with a keypad key starts a character code typed in digits; the
        // BIOS stores nothing until Alt goes up, which we do not see.
        if (alt) return 0;
        if (ctrl) return pad->ctrl;
        bool digits = !grey && (shift != static_cast<bool>(flags & shift_flag::num_lock));
        return digits ? pad->digit : pad->cursor;
    }

    const KeyWords* k = find_scan(main_block, s);
    if (!k) return 0;
    if (alt) return k->alt;
    if (ctrl) return k->ctrl;
    if (shift) return k->shifted;
    return k->plain;
}

bool Keyboard::press(uint8_t s, unsigned mods, bool grey) {
    switch (s) {
        case scan::num_lock:
            flags ^= shift_flag::num_lock;
            return true;
        case scan::caps_lock:
            flags ^= shift_flag::caps_lock;
            return true;
        case scan::scroll_lock:
            flags ^= shift_flag::scroll_lock;
            return true;
        default:
            break;
    }
    uint16_t word = translate(s, mods, grey);
    if (word == 0) return true;                       // nothing stored, nothing dropped
    if (word == 0x5200) flags ^= shift_flag::insert;  // Ins toggles the insert state
    return push_word(word);
}

bool Keyboard::push_word(uint16_t word) {
    if (count_ >= buffer_capacity) return false;
    ring_[(head_ + count_) % buffer_capacity] = word;
    ++count_;
    return true;
}

uint16_t Keyboard::peek() const {
    return count_ > 0 ? ring_[head_] : 0;
}

uint16_t Keyboard::take() {
    if (count_ == 0) return 0;
    uint16_t word = ring_[head_];
    head_ = (head_ + 1) % buffer_capacity;
    --count_;
    ++taken_;
    return word;
}

int Keyboard::console_read() {
    if (pending_scan_ >= 0) {
        int scan_code = pending_scan_;
        pending_scan_ = -1;
        return scan_code;
    }
    if (count_ == 0) return -1;
    uint16_t word = take();
    if ((word & 0xFF) == 0) {
        pending_scan_ = word >> 8;
        return 0;
    }
    return word & 0xFF;
}

}  // namespace pc
