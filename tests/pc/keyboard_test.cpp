#include "pc/keyboard.h"

#include <gtest/gtest.h>

namespace {

using pc::Keyboard;
namespace sf = pc::shift_flag;

struct Case {
    uint8_t scan;
    unsigned mods;
    bool grey;
    uint16_t flags;
    uint16_t word;
};

constexpr unsigned S = pc::mod_shift, C = pc::mod_ctrl, A = pc::mod_alt;
constexpr uint16_t num = sf::num_lock, caps = sf::caps_lock;

TEST(Keyboard, TranslatesLikeAUsBios) {
    const Case cases[] = {
        // Letters: case by Shift and Caps Lock, control codes, Alt scan codes.
        {0x1E, 0, false, 0, 0x1E61},     // a
        {0x1F, 0, false, 0, 0x1F73},     // s
        {0x32, 0, false, 0, 0x326D},     // m
        {0x10, 0, false, 0, 0x1071},     // q
        {0x2C, 0, false, 0, 0x2C7A},     // z
        {0x1E, S, false, 0, 0x1E41},     // A
        {0x1E, 0, false, caps, 0x1E41},  // Caps Lock: A
        {0x1E, S, false, caps, 0x1E61},  // Caps Lock + Shift: a
        {0x1E, C, false, 0, 0x1E01},     // Ctrl-A
        {0x2C, C, false, 0, 0x2C1A},     // Ctrl-Z
        {0x1F, A, false, 0, 0x1F00},     // Alt-S
        {0x24, A, false, 0, 0x2400},     // Alt-J
        {0x32, A, false, 0, 0x3200},     // Alt-M
        {0x1F, A | S, false, 0, 0x1F00},
        // Digit row, shifted symbols, Alt digits; Caps Lock leaves digits alone.
        {0x02, 0, false, 0, 0x0231},
        {0x0B, 0, false, caps, 0x0B30},
        {0x02, S, false, 0, 0x0221},  // !
        {0x03, S, false, 0, 0x0340},  // @
        {0x07, S, false, 0, 0x075E},  // ^
        {0x0B, S, false, 0, 0x0B29},  // )
        {0x02, A, false, 0, 0x7800},
        {0x0B, A, false, 0, 0x8100},
        {0x03, C, false, 0, 0x0300},  // Ctrl-2: NUL
        // Punctuation.
        {0x0C, 0, false, 0, 0x0C2D},
        {0x0C, S, false, 0, 0x0C5F},
        {0x0D, S, false, 0, 0x0D2B},
        {0x27, 0, false, 0, 0x273B},
        {0x27, S, false, 0, 0x273A},
        {0x35, S, false, 0, 0x353F},
        {0x2B, 0, false, 0, 0x2B5C},
        {0x33, S, false, caps, 0x333C},
        // Control keys.
        {0x39, 0, false, 0, 0x3920},
        {0x1C, 0, false, 0, 0x1C0D},
        {0x0E, 0, false, 0, 0x0E08},
        {0x0F, 0, false, 0, 0x0F09},
        {0x0F, S, false, 0, 0x0F00},
        {0x01, 0, false, 0, 0x011B},
        // Function keys and their Shift, Ctrl and Alt words.
        {0x3B, 0, false, 0, 0x3B00},
        {0x3C, 0, false, 0, 0x3C00},
        {0x44, 0, false, 0, 0x4400},
        {0x3B, S, false, 0, 0x5400},
        {0x44, S, false, 0, 0x5D00},
        {0x3B, C, false, 0, 0x5E00},
        {0x3B, A, false, 0, 0x6800},
        {0x44, A, false, 0, 0x7100},
        // Keypad with NumLock on: digits; Shift turns them back into cursor keys.
        {0x47, 0, false, num, 0x4737},
        {0x48, 0, false, num, 0x4838},
        {0x49, 0, false, num, 0x4939},
        {0x4B, 0, false, num, 0x4B34},
        {0x4C, 0, false, num, 0x4C35},
        {0x4D, 0, false, num, 0x4D36},
        {0x4F, 0, false, num, 0x4F31},
        {0x50, 0, false, num, 0x5032},
        {0x51, 0, false, num, 0x5133},
        {0x52, 0, false, num, 0x5230},
        {0x53, 0, false, num, 0x532E},
        {0x48, S, false, num, 0x4800},
        // Keypad with NumLock off: cursor keys; Shift gives digits.
        {0x47, 0, false, 0, 0x4700},
        {0x48, 0, false, 0, 0x4800},
        {0x49, 0, false, 0, 0x4900},
        {0x4B, 0, false, 0, 0x4B00},
        {0x4C, 0, false, 0, 0x0000},
        {0x4D, 0, false, 0, 0x4D00},
        {0x4F, 0, false, 0, 0x4F00},
        {0x50, 0, false, 0, 0x5000},
        {0x51, 0, false, 0, 0x5100},
        {0x52, 0, false, 0, 0x5200},
        {0x53, 0, false, 0, 0x5300},
        {0x50, S, false, 0, 0x5032},
        // Keypad minus and plus whatever NumLock.
        {0x4A, 0, false, 0, 0x4A2D},
        {0x4A, 0, false, num, 0x4A2D},
        {0x4E, 0, false, 0, 0x4E2B},
        {0x4E, 0, false, num, 0x4E2B},
        // Grey cursor keys ignore NumLock and Shift.
        {0x48, 0, true, num, 0x4800},
        {0x50, 0, true, num, 0x5000},
        {0x4B, S, true, num, 0x4B00},
        {0x4D, S, true, 0, 0x4D00},
        {0x47, 0, true, num, 0x4700},
        {0x53, 0, true, num, 0x5300},
        // Ctrl with cursor keys.
        {0x4B, C, false, 0, 0x7300},
        {0x4D, C, true, num, 0x7400},
        // Keys the BIOS stores nothing for.
        {pc::scan::left_shift, 0, false, 0, 0},
        {pc::scan::right_shift, S, false, 0, 0},
        {pc::scan::ctrl, C, false, 0, 0},
        {pc::scan::alt, A, false, 0, 0},
        {0x4B, A, false, num, 0},  // Alt + keypad digit: a code being typed
    };
    for (const Case& c : cases) {
        Keyboard kb;
        kb.flags = c.flags;
        EXPECT_EQ(kb.translate(c.scan, c.mods, c.grey), c.word)
            << std::hex << "scan 0x" << int(c.scan) << " mods " << c.mods << " grey " << c.grey
            << " flags 0x" << c.flags;
    }
}

TEST(Keyboard, PressStoresTheWordAndLockKeysToggleFlags) {
    Keyboard kb;
    kb.flags = 0;
    EXPECT_TRUE(kb.press(pc::scan::num_lock));
    EXPECT_EQ(kb.flags, sf::num_lock);
    EXPECT_TRUE(kb.press(pc::scan::caps_lock));
    EXPECT_TRUE(kb.press(pc::scan::scroll_lock));
    EXPECT_EQ(kb.flags, sf::num_lock | sf::caps_lock | sf::scroll_lock);
    EXPECT_FALSE(kb.available());  // lock keys store nothing

    kb.press(pc::scan::kp7);                        // NumLock on: '7'
    kb.press(0x1E);                                 // Caps Lock on: 'A'
    kb.press(pc::scan::left_shift, pc::mod_shift);  // stores nothing
    EXPECT_TRUE(kb.press(pc::scan::num_lock));
    kb.press(pc::scan::kp7);  // NumLock off: Home
    EXPECT_EQ(kb.count(), 3);
    EXPECT_EQ(kb.peek(), 0x4737);
    EXPECT_EQ(kb.take(), 0x4737);
    EXPECT_EQ(kb.take(), 0x1E41);
    EXPECT_EQ(kb.take(), 0x4700);
    EXPECT_EQ(kb.take(), 0);
    EXPECT_FALSE(kb.available());
}

TEST(Keyboard, BufferHoldsFifteenWordsInOrder) {
    Keyboard kb;
    // Wrap the ring a few times, then fill it.
    for (int round = 0; round < 20; ++round) {
        EXPECT_TRUE(kb.push_word(static_cast<uint16_t>(0x1000 + round)));
        EXPECT_EQ(kb.take(), 0x1000 + round);
    }
    for (int i = 0; i < Keyboard::buffer_capacity; ++i)
        EXPECT_TRUE(kb.push_word(static_cast<uint16_t>(0x2000 + i))) << i;
    EXPECT_FALSE(kb.push_word(0x3000));
    EXPECT_FALSE(kb.press(pc::scan::space));
    EXPECT_EQ(kb.count(), 15);
    for (int i = 0; i < Keyboard::buffer_capacity; ++i) EXPECT_EQ(kb.take(), 0x2000 + i);
    EXPECT_EQ(kb.count(), 0);
    // Lock keys still work with a full buffer.
    for (int i = 0; i < Keyboard::buffer_capacity; ++i) kb.push_word(0x3920);
    uint16_t before = kb.flags;
    EXPECT_TRUE(kb.press(pc::scan::caps_lock));
    EXPECT_EQ(kb.flags, before ^ sf::caps_lock);
}

TEST(Keyboard, ConsoleReadGivesExtendedKeysInTwoParts) {
    Keyboard kb;
    kb.flags = 0;
    EXPECT_EQ(kb.console_read(), -1);
    kb.press(pc::scan::f1);
    kb.press(0x27);  // ';' has the character F1's scan code is
    kb.press(pc::scan::up, 0, true);
    kb.press(0x03, pc::mod_ctrl);  // Ctrl-2: character 0 too
    kb.press(pc::scan::enter);
    EXPECT_EQ(kb.console_read(), 0);
    EXPECT_EQ(kb.console_read(), 59);
    EXPECT_EQ(kb.console_read(), ';');
    EXPECT_EQ(kb.console_read(), 0);
    EXPECT_EQ(kb.console_read(), 72);
    EXPECT_EQ(kb.console_read(), 0);
    EXPECT_EQ(kb.console_read(), 3);
    EXPECT_EQ(kb.console_read(), 13);
    EXPECT_EQ(kb.console_read(), -1);
    // The scan code waits even when the buffer is empty.
    kb.press(pc::scan::f10);
    EXPECT_EQ(kb.console_read(), 0);
    EXPECT_FALSE(kb.available());
    EXPECT_EQ(kb.console_read(), 68);
    EXPECT_EQ(kb.console_read(), -1);
}

}  // namespace
