// Keys from a window or a page into the inputs they make, as a keyboard
// driver for the user's layout hands them to the BIOS. The held Shift, Ctrl
// and Alt go into the flag word; modifier keys change nothing else, a held
// lock key toggles once, not with every repeat; every other key down (and
// each repeat) is pressed. The scan code stays where the key is on the
// keyboard, the character is the one the layout types (so Y, N and the
// digits do what their labels say on a German or French keyboard), and Alt
// or Ctrl with a letter gives the US scan code of the letter on the key's
// label (Alt-M is 0x3200 wherever the layout puts M).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hosts/common/input.h"
#include "hosts/common/pc_key.h"
#include "pc/keyboard.h"

namespace hosts {

// A key going down (or repeating) on the user's keyboard.
struct KeyEvent {
    PcKey key;            // its place (key_positions.h)
    uint16_t held = 0;    // pc::shift_flag bits of the Shift, Ctrl and Alt held
    bool repeat = false;  // the key is held and the keyboard repeats it
    char32_t label = 0;   // what the layout shows on the key, unshifted; 0: not known
    char32_t typed = 0;   // the character the layout typed for this press; 0: none
};

// Appends a held input to *out when held (pc::shift_flag bits) differs from
// *held_sent, the held bits as last passed on, which it then updates.
void held_inputs(uint16_t held, uint16_t* held_sent, std::vector<Input>* out);

// The key input the event strikes. Nothing for a modifier key, for a repeat
// of a lock key, when the key types nothing the PC can show (a dead key, a
// character outside the PC character set, no character at all), and for
// Alt or Ctrl with a key that has a letter on a US keyboard but another sign
// on its label.
std::optional<Input> struck_key(const KeyEvent& event);

// The inputs a key going down makes, appended to *out in order: the held
// change (held_inputs), then the key it strikes (struck_key).
void key_inputs(const KeyEvent& event, uint16_t* held_sent, std::vector<Input>* out);

// Whether the key types a character on a PC (digits, letters, punctuation of
// the main block, and the extra key of 102-key keyboards), so that a host
// should take the character its layout types. Space, Enter, Tab, ESC,
// Backspace, the function keys and the keypad keep their BIOS meaning.
bool types_character(uint8_t scan);

// Whether a host should wait for the character of the key: it types one, none
// came with it (a dead key, an input method that sends the text later), and
// neither Alt nor Ctrl is held (those go by the label). Such a key strikes
// nothing until its character is set.
bool awaits_character(const KeyEvent& event);

// Presses a key input on the keyboard: its character, when it has one, stored
// with its scan code; else the key word the BIOS makes of it. Returns false
// when the type-ahead buffer was full and the key was dropped.
bool press_key(pc::Keyboard& keyboard, const Input& key);

}  // namespace hosts
