/*
 * Turns the held modifiers and a key going down into the keyboard's flag word and a key press.
 * key_down brings the flag word up to date first and then presses the key if strikes allows it, so
 * a modifier key alone still changes the flags.
 */
#include "hosts/common/key_input.h"

#include "hosts/common/key_stroke.h"

namespace hosts {

namespace {

bool is_modifier(uint8_t scan) {
    return scan == pc::scan::left_shift || scan == pc::scan::right_shift ||
           scan == pc::scan::ctrl || scan == pc::scan::alt;
}

bool is_lock(uint8_t scan) {
    return scan == pc::scan::caps_lock || scan == pc::scan::num_lock ||
           scan == pc::scan::scroll_lock;
}

}  // namespace

unsigned key_mods(const Modifiers& held) {
    unsigned mods = pc::mod_none;
    // Either shift key gives the same bit here; held_flags is what tells left from right.
    if (held.left_shift || held.right_shift) mods |= pc::mod_shift;
    if (held.ctrl) mods |= pc::mod_ctrl;
    if (held.alt) mods |= pc::mod_alt;
    return mods;
}

uint16_t held_flags(const Modifiers& held) {
    namespace f = pc::shift_flag;
    uint16_t bits = 0;
    if (held.right_shift) bits |= f::right_shift;
    if (held.left_shift) bits |= f::left_shift;
    if (held.ctrl) bits |= f::ctrl;
    if (held.alt) bits |= f::alt;
    return bits;
}

void sync_shift_flags(pc::Keyboard& keyboard, const Modifiers& held) {
    namespace f = pc::shift_flag;
    constexpr uint16_t mask = f::right_shift | f::left_shift | f::ctrl | f::alt;
    // Clearing first releases the keys no longer held; bits outside the mask stay as they are.
    keyboard.flags = static_cast<uint16_t>((keyboard.flags & ~mask) | held_flags(held));
}

bool strikes(PcKey key, bool repeat) {
    // A lock key's first press passes; only its repeats are dropped.
    return !is_modifier(key.scan) && !(repeat && is_lock(key.scan));
}

void key_down(pc::Keyboard& keyboard, PcKey key, const Modifiers& held, bool repeat) {
    sync_shift_flags(keyboard, held);
    if (strikes(key, repeat)) press_key(keyboard, {key.scan, key_mods(held), key.grey});
}

}  // namespace hosts
