/*
 * Follows a key press from its name to the word the keyboard queues for the BIOS. pc_key_named
 * turns the name into a PcKey; key_down takes that key with the modifiers held and a repeat flag,
 * then updates the keyboard's flag word or queues a key word. Num Lock and Caps Lock persist in
 * the flag word between calls, while Shift, Ctrl and Alt are passed in with each call, so a test
 * sets up both before a press.
 */
#include "hosts/desktop/keymap.h"

#include <gtest/gtest.h>

#include "hosts/common/key_input.h"
#include "pc/keyboard.h"

namespace {

using hosts::Modifiers;
using hosts::PcKey;

TEST(Keymap, EveryKeyOfAUsKeyboardHasItsScanCode) {
    struct Case {
        const char* name;
        uint8_t scan;
        // True for the separate arrow and editing keys, which share scan codes with the keypad: Up
        // and Keypad 8 are both 0x48. Without the flag, Num Lock could not turn one into a digit
        // and leave the other alone.
        bool grey;
    } cases[] = {
        {"Escape", 0x01, false},
        {"1", 0x02, false},
        {"0", 0x0B, false},
        {"-", 0x0C, false},
        {"=", 0x0D, false},
        {"Backspace", 0x0E, false},
        {"Tab", 0x0F, false},
        {"Q", 0x10, false},
        {"P", 0x19, false},
        {"[", 0x1A, false},
        {"]", 0x1B, false},
        {"Return", 0x1C, false},
        {"Left Ctrl", 0x1D, false},
        {"A", 0x1E, false},
        {"L", 0x26, false},
        {";", 0x27, false},
        {"'", 0x28, false},
        {"`", 0x29, false},
        {"Left Shift", 0x2A, false},
        {"\\", 0x2B, false},
        {"Z", 0x2C, false},
        {"M", 0x32, false},
        {",", 0x33, false},
        {".", 0x34, false},
        {"/", 0x35, false},
        {"Right Shift", 0x36, false},
        {"Keypad *", 0x37, false},
        {"Left Alt", 0x38, false},
        {"Space", 0x39, false},
        {"CapsLock", 0x3A, false},
        {"F1", 0x3B, false},
        {"F5", 0x3F, false},
        {"F10", 0x44, false},
        {"Numlock", 0x45, false},
        {"ScrollLock", 0x46, false},
        {"Keypad 7", 0x47, false},
        {"Keypad 8", 0x48, false},
        {"Keypad 9", 0x49, false},
        {"Keypad -", 0x4A, false},
        {"Keypad 4", 0x4B, false},
        {"Keypad 5", 0x4C, false},
        {"Keypad 6", 0x4D, false},
        {"Keypad +", 0x4E, false},
        {"Keypad 1", 0x4F, false},
        {"Keypad 2", 0x50, false},
        {"Keypad 3", 0x51, false},
        {"Keypad 0", 0x52, false},
        {"Keypad .", 0x53, false},
        {"Keypad Enter", 0x1C, false},
        {"Keypad /", 0x35, false},
        {"Right Ctrl", 0x1D, false},
        {"Right Alt", 0x38, false},
        {"Up", 0x48, true},
        {"Down", 0x50, true},
        {"Left", 0x4B, true},
        {"Right", 0x4D, true},
        {"Home", 0x47, true},
        {"End", 0x4F, true},
        {"PageUp", 0x49, true},
        {"PageDown", 0x51, true},
        {"Insert", 0x52, true},
        {"Delete", 0x53, true},
    };
    for (const Case& c : cases) {
        std::optional<PcKey> key = hosts::pc_key_named(c.name);
        // Stops the test on an unmapped name, because the next line dereferences the optional.
        ASSERT_TRUE(key.has_value()) << c.name;
        EXPECT_EQ(*key, (PcKey{c.scan, c.grey})) << c.name;
    }
    // Keys without an entry give an empty optional, not a scan code of zero.
    for (const char* name : {"F11", "F12", "Left GUI", "PrintScreen", "Keypad =", "Pause"})
        EXPECT_FALSE(hosts::pc_key_named(name).has_value()) << name;
}

TEST(Keymap, KeysReachTheBiosAsItsKeyWords) {
    Modifiers none, shift, alt, ctrl;
    shift.left_shift = true;
    alt.alt = true;
    ctrl.ctrl = true;
    struct Case {
        const char* name;
        Modifiers held;
        // Chooses between digits and cursor keys on the keypad: Keypad 8 gives 0x4838 with it and
        // 0x4800 without. Shift reverses the choice, so Keypad 2 gives 0x5000 here.
        bool num_lock;
        // Scan code in the high byte, character in the low: A is 0x1E and 0x61. The low byte is
        // zero for keys without a character, such as F1, and for letters under Alt.
        uint16_t word;
    } cases[] = {
        {"A", none, true, 0x1E61},
        {"A", shift, true, 0x1E41},
        {"7", none, true, 0x0837},
        {"Return", none, true, 0x1C0D},
        {"Keypad Enter", none, true, 0x1C0D},
        {"Escape", none, true, 0x011B},
        {"Space", none, true, 0x3920},
        {"Backspace", none, true, 0x0E08},
        {"F1", none, true, 0x3B00},
        {"F10", none, true, 0x4400},
        {"Up", none, true, 0x4800},
        {"Left", none, false, 0x4B00},
        {"Keypad 8", none, true, 0x4838},
        {"Keypad 8", none, false, 0x4800},
        {"Keypad 2", shift, true, 0x5000},
        {"Keypad +", none, true, 0x4E2B},
        {"Keypad -", none, false, 0x4A2D},
        {"Keypad /", none, true, 0x352F},
        {"S", alt, true, 0x1F00},
        {"J", alt, true, 0x2400},
        {"M", alt, true, 0x3200},
        {"C", ctrl, true, 0x2E03},
        {"Delete", none, true, 0x5300},
        {"Home", none, true, 0x4700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pc::Keyboard keyboard;
        // Assigns the whole flag word, so Caps Lock is off and a plain A comes out in lower case.
        keyboard.flags = c.num_lock ? pc::shift_flag::num_lock : 0;
        hosts::key_down(keyboard, *hosts::pc_key_named(c.name), c.held, false);
        ASSERT_EQ(keyboard.count(), 1);
        EXPECT_EQ(keyboard.take(), c.word);
    }
}

TEST(KeyInput, ModifiersLiveInTheFlagWordAndStoreNothing) {
    namespace f = pc::shift_flag;
    pc::Keyboard keyboard;
    keyboard.flags = f::num_lock | f::caps_lock;
    Modifiers held;
    held.left_shift = true;
    hosts::key_down(keyboard, *hosts::pc_key_named("Left Shift"), held, false);
    // Only Left Alt is pressed next, yet the Ctrl bit is expected too: the bits follow the held
    // set, not just the key.
    held.ctrl = held.alt = true;
    hosts::key_down(keyboard, *hosts::pc_key_named("Left Alt"), held, false);
    EXPECT_EQ(keyboard.count(), 0);
    EXPECT_EQ(keyboard.flags, f::num_lock | f::caps_lock | f::left_shift | f::ctrl | f::alt);
    held = Modifiers{};
    held.right_shift = true;
    // Rebuilds the modifier bits from the held set and keeps the lock bits, which belong to no
    // held key.
    hosts::sync_shift_flags(keyboard, held);  // the others went up
    EXPECT_EQ(keyboard.flags, f::num_lock | f::caps_lock | f::right_shift);
    hosts::sync_shift_flags(keyboard, Modifiers{});
    EXPECT_EQ(keyboard.flags, f::num_lock | f::caps_lock);
}

TEST(KeyInput, HeldLockKeyTogglesOnceAndRepeatsOtherKeys) {
    pc::Keyboard keyboard;
    keyboard.flags = 0;
    PcKey caps = *hosts::pc_key_named("CapsLock");
    // The last argument is true for a repeat of a key still down. A lock key ignores repeats, or
    // holding it would flip its state back and forth.
    hosts::key_down(keyboard, caps, {}, false);
    hosts::key_down(keyboard, caps, {}, true);
    hosts::key_down(keyboard, caps, {}, true);
    EXPECT_EQ(keyboard.flags, pc::shift_flag::caps_lock);
    hosts::key_down(keyboard, *hosts::pc_key_named("Numlock"), {}, false);
    EXPECT_EQ(keyboard.flags, pc::shift_flag::caps_lock | pc::shift_flag::num_lock);
    EXPECT_EQ(keyboard.count(), 0);

    PcKey a = *hosts::pc_key_named("A");
    hosts::key_down(keyboard, a, {}, false);
    hosts::key_down(keyboard, a, {}, true);
    // Unlike a lock key, a letter queues another word for each repeat.
    ASSERT_EQ(keyboard.count(), 2);
    EXPECT_EQ(keyboard.take(), 0x1E41);  // Caps Lock is on
}

}  // namespace
