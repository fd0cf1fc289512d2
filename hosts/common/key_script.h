// Key scripts: the keys a run types, and the other inputs a machine takes,
// written as a line of tokens. Replay files hold the same tokens.
//
//   a  A  7  %  ...        one printable character, typed as on a US keyboard
//                          (capitals and shifted symbols with Shift)
//   space enter esc backspace tab
//   up down left right     the grey cursor keys
//   f1 .. f10  alt-a .. alt-z
//   kp0 .. kp9             the numeric keypad (its meaning follows NumLock)
//   key:SS[+shift][+ctrl][+alt][+grey][=CC]
//                          any key by its scan code SS (two hex digits), with
//                          the modifiers held, as a grey cursor key; =CC: the
//                          character the keyboard layout gave it (PC character
//                          set, two hex digits) instead of the US keyboard's
//   held:none  held:lshift+rshift+ctrl+alt
//                          the Shift, Ctrl and Alt keys now held (any of them,
//                          in this order), as the flag word shows them
//   stick:X,Y              the stick's axis counts, 0..255 each (128 centre);
//                          fits the game port when there is none
//   button1-down button1-up button2-down button2-up
//                          the stick's buttons (also fit the game port)
//   close                  the window is closed
//   lock  unlock           the child lock comes on (--lock) or goes off
//   +MS                    the next key MS milliseconds after the previous one
//   @MS                    the next key at MS milliseconds after the start
//
// Tokens are separated by spaces. A key without a timing token comes 50 ms
// after the previous one, the first at 0 ms. Names are case-insensitive; a
// single character is taken as written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/input.h"

namespace hosts {

// The gap between two keys when the script gives no timing.
constexpr uint64_t default_key_gap_ms = 50;

// Parses a script. On a bad token returns false and sets *error to a message
// that names the token.
bool parse_key_script(std::string_view script, std::vector<Input>* keys, std::string* error);

// The token of an input (without its time), as parse_key_script reads it:
// a key's plainest name, or the key: form.
std::string input_token(const Input& input);

}  // namespace hosts
