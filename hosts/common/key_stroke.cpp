/*
 * Hands a stroke to the keyboard by scan code and modifiers, or, when it carries its own
 * character, as a finished key word.
 */
#include "hosts/common/key_stroke.h"

namespace hosts {

bool press_key(pc::Keyboard& keyboard, const KeyStroke& key) {
    if (key.character < 0) return keyboard.press(key.scan, key.mods, key.grey);
    return keyboard.push_word(static_cast<uint16_t>(key.scan << 8 | (key.character & 0xFF)));
}

}  // namespace hosts
