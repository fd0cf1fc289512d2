// The BIOS keyboard: the type-ahead buffer of key words, the shift flag word
// at 0040:0017, and the translation of key presses into BIOS key words as a
// US PC keyboard sends them (scan code in the high byte, character in the low).
#pragma once

#include <cstdint>

namespace pc {

// Scan codes (set 1) of the keys a host can press.
namespace scan {
constexpr uint8_t esc = 0x01, backspace = 0x0E, tab = 0x0F, enter = 0x1C, space = 0x39;
constexpr uint8_t f1 = 0x3B, f10 = 0x44;  // F1..F10 are 0x3B..0x44
constexpr uint8_t left_shift = 0x2A, right_shift = 0x36, ctrl = 0x1D, alt = 0x38;
constexpr uint8_t caps_lock = 0x3A, num_lock = 0x45, scroll_lock = 0x46;
// Numeric keypad (also the grey arrows, flagged with KeyPress::grey).
constexpr uint8_t kp7 = 0x47, kp8 = 0x48, kp9 = 0x49, kp_minus = 0x4A, kp4 = 0x4B, kp5 = 0x4C,
                  kp6 = 0x4D, kp_plus = 0x4E, kp1 = 0x4F, kp2 = 0x50, kp3 = 0x51, kp0 = 0x52,
                  kp_dot = 0x53;
constexpr uint8_t up = kp8, down = kp2, left = kp4, right = kp6;
}  // namespace scan

// Modifier keys held while a key goes down.
enum KeyMods : unsigned { mod_none = 0, mod_shift = 1, mod_ctrl = 2, mod_alt = 4 };

// Bits of the shift flag word at 0040:0017.
namespace shift_flag {
constexpr uint16_t right_shift = 0x01, left_shift = 0x02, ctrl = 0x04, alt = 0x08,
                   scroll_lock = 0x10, num_lock = 0x20, caps_lock = 0x40, insert = 0x80;
}

class Keyboard {
   public:
    static constexpr int buffer_capacity = 15;  // the BIOS ring holds 16 words, one stays free

    // A key goes down (or repeats). grey: the separate cursor keys of an enhanced
    // keyboard, which send arrows whatever NumLock says. Lock keys toggle their
    // flag bits; keys the BIOS sends nothing for are ignored.
    // Returns false when the buffer was full and the key was dropped.
    bool press(uint8_t scan_code, unsigned mods = mod_none, bool grey = false);

    // The BIOS key word press() would store for this key with the current flags
    // (0 when the BIOS stores nothing for it).
    uint16_t translate(uint8_t scan_code, unsigned mods, bool grey = false) const;

    // Puts a ready key word into the buffer; false (and dropped) when full.
    bool push_word(uint16_t word);

    // INT 16h function 1: is a key waiting, and which (without taking it).
    bool available() const { return count_ > 0; }
    uint16_t peek() const;
    // INT 16h function 0 (non-blocking part): takes the oldest key; 0 if none.
    uint16_t take();
    int count() const { return count_; }
    // How many key words take() has handed out.
    uint64_t taken() const { return taken_; }
    void clear() {
        count_ = 0;
        head_ = 0;
    }

    // The flag word at 0040:0017; INT 16h function 2 returns its low byte.
    uint16_t flags = shift_flag::num_lock;

    // The console's getch: the character of the next key, or 0 for an extended
    // key whose scan code the next call returns. Non-blocking part: returns -1
    // when there is nothing to read.
    int console_read();

   private:
    uint16_t ring_[buffer_capacity] = {};
    int head_ = 0, count_ = 0;
    int pending_scan_ = -1;
    uint64_t taken_ = 0;
};

}  // namespace pc
