#include "hosts/common/layout_key.h"

#include <gtest/gtest.h>

#include "hosts/common/pc_charset.h"
#include "pc/keyboard.h"

namespace {

using hosts::LayoutKey;

constexpr unsigned S = pc::mod_shift, C = pc::mod_ctrl, A = pc::mod_alt;

// The key word a press stores on a keyboard with NumLock as given; 0: nothing.
uint16_t word_of(const LayoutKey& key, bool num_lock = true) {
    std::optional<hosts::KeyStroke> stroke = hosts::layout_stroke(key);
    if (!stroke) return 0;
    pc::Keyboard keyboard;
    keyboard.flags = num_lock ? pc::shift_flag::num_lock : 0;
    hosts::press_key(keyboard, *stroke);
    return keyboard.count() == 1 ? keyboard.take() : 0;
}

TEST(LayoutKey, KeysActAsTheirLabelsSayOnUsGermanAndFrenchLayouts) {
    struct Case {
        const char* layout;
        uint8_t scan;
        unsigned mods;
        char32_t label, typed;
        uint16_t word;
    } cases[] = {
        {"us", 0x15, 0, U'y', U'y', 0x1579},
        {"us", 0x31, S, U'n', U'N', 0x314E},
        {"us", 0x02, 0, U'1', U'1', 0x0231},
        {"us", 0x02, S, U'1', U'!', 0x0221},
        {"us", 0x32, A, U'm', U'm', 0x3200},
        {"us", 0x32, A, U'm', 0, 0x3200},  // no text with Alt
        {"us", 0x02, A, U'1', 0, 0x7800},
        {"us", 0x2E, C, U'c', 0, 0x2E03},
        {"us", 0x1E, 0, 0, U'a', 0x1E61},  // the label unknown
        // German: Y and Z swapped, umlauts, AltGr, a dead key, the 102nd key.
        {"de", 0x2C, 0, U'y', U'y', 0x2C79},
        {"de", 0x2C, S, U'y', U'Y', 0x2C59},
        {"de", 0x15, 0, U'z', U'z', 0x157A},
        {"de", 0x31, 0, U'n', U'n', 0x316E},
        {"de", 0x32, A, U'm', U'm', 0x3200},
        {"de", 0x1F, A, U's', 0, 0x1F00},
        {"de", 0x24, A, U'j', 0, 0x2400},
        {"de", 0x15, A, U'z', 0, 0x2C00},
        {"de", 0x2C, A, U'y', 0, 0x1500},
        {"de", 0x03, S, U'2', U'"', 0x0322},
        {"de", 0x08, 0, U'7', U'7', 0x0837},
        {"de", 0x27, 0, U'ö', U'ö', 0x2794},
        {"de", 0x1A, S, U'ü', U'Ü', 0x1A9A},
        {"de", 0x0C, 0, U'ß', U'ß', 0x0CE1},
        {"de", 0x10, 0, U'q', U'@', 0x1040},      // AltGr as its own level
        {"de", 0x10, C | A, U'q', U'@', 0x1040},  // AltGr as Ctrl+Alt
        {"de", 0x12, 0, U'e', U'€', 0},           // not in the PC set
        {"de", 0x29, 0, U'^', 0, 0},              // dead key
        {"de", 0x56, 0, U'<', U'<', 0x563C},
        // French: digits with Shift, A/Q and Z/W swapped, M beside L.
        {"fr", 0x02, 0, U'&', U'&', 0x0226},
        {"fr", 0x02, S, U'&', U'1', 0x0231},
        {"fr", 0x0A, S, U'ç', U'9', 0x0A39},
        {"fr", 0x0B, S, U'à', U'0', 0x0B30},
        {"fr", 0x03, 0, U'é', U'é', 0x0382},
        {"fr", 0x27, 0, U'm', U'm', 0x276D},
        {"fr", 0x27, A, U'm', U'm', 0x3200},
        {"fr", 0x32, A, U',', 0, 0},  // the comma where US has M is no Alt-M
        {"fr", 0x32, 0, U',', U',', 0x322C},
        {"fr", 0x10, A, U'a', 0, 0x1E00},
        {"fr", 0x1E, A, U'q', 0, 0x1000},
        {"fr", 0x1F, A, U's', 0, 0x1F00},
        {"fr", 0x24, A, U'j', 0, 0x2400},
        {"fr", 0x15, 0, U'y', U'y', 0x1579},
        {"fr", 0x31, S, U'n', U'N', 0x314E},
        {"fr", 0x29, 0, U'²', U'²', 0x29FD},
        {"fr", 0x02, A, U'&', 0, 0x7800},  // Alt with the top row stays Alt-1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layout << " scan " << std::hex << int(c.scan)
                                        << " mods " << c.mods << " typed U+" << int(c.typed));
        EXPECT_EQ(word_of({c.scan, false, c.mods, c.label, c.typed}), c.word);
    }
}

TEST(LayoutKey, KeysWithoutCharactersKeepTheirBiosMeaning) {
    struct Case {
        uint8_t scan;
        bool grey;
        unsigned mods;
        char32_t typed;  // what a window system may report for the key
        bool num_lock;
        uint16_t word;
    } cases[] = {
        {pc::scan::enter, false, 0, U'\r', true, 0x1C0D},
        {pc::scan::esc, false, 0, 0x1B, true, 0x011B},
        {pc::scan::backspace, false, 0, 0, true, 0x0E08},
        {pc::scan::tab, false, 0, U'\t', true, 0x0F09},
        {pc::scan::space, false, 0, U' ', true, 0x3920},
        {pc::scan::f1, false, 0, 0, true, 0x3B00},
        {pc::scan::up, true, 0, 0, true, 0x4800},
        // The keypad follows the PC's NumLock, not the character the host typed.
        {pc::scan::kp7, false, 0, U'7', true, 0x4737},
        {pc::scan::kp7, false, 0, U'7', false, 0x4700},
        {pc::scan::kp2, false, S, 0, true, 0x5000},
        {pc::scan::kp_dot, false, 0, U',', true, 0x532E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scan " << std::hex << int(c.scan));
        EXPECT_EQ(word_of({c.scan, c.grey, c.mods, 0, c.typed}, c.num_lock), c.word);
    }
}

TEST(PcCharset, UnicodeMapsOntoThePcCharacterSetWhereItHasTheGlyph) {
    struct Case {
        char32_t unicode;
        int pc;  // -1: none
    } cases[] = {
        // The section sign's glyph is among the control codes (0x15), which no key types.
        {U'A', 'A'},  {U'~', '~'},  {U'Ç', 0x80}, {U'é', 0x82},  {U'ü', 0x81},
        {U'ß', 0xE1}, {U'µ', 0xE6}, {U'μ', 0xE6}, {U'°', 0xF8},  {U'²', 0xFD},
        {U'£', 0x9C}, {0xA0, 0xFF}, {U'█', 0xDB}, {U'€', -1},    {U'§', -1},
        {0x1B, -1},   {0x7F, -1},   {U'\n', -1},  {0x1F600, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << int(c.unicode));
        std::optional<uint8_t> pc = hosts::pc_character(c.unicode);
        EXPECT_EQ(pc ? *pc : -1, c.pc);
    }
}

TEST(PcCharset, FirstCodePointOfUtf8) {
    EXPECT_EQ(hosts::first_code_point("y"), U'y');
    EXPECT_EQ(hosts::first_code_point("\xC3\xA9t\xC3\xA9"), U'é');
    EXPECT_EQ(hosts::first_code_point("\xE2\x82\xAC"), U'€');
    EXPECT_EQ(hosts::first_code_point("\xF0\x9F\x98\x80"), 0x1F600U);
    EXPECT_EQ(hosts::first_code_point(""), 0U);
    EXPECT_EQ(hosts::first_code_point("\xC3"), 0U);          // cut short
    EXPECT_EQ(hosts::first_code_point("\xC0\xAF"), 0U);      // overlong
    EXPECT_EQ(hosts::first_code_point("\xA9"), 0U);          // no lead byte
    EXPECT_EQ(hosts::first_code_point("\xED\xA0\x80"), 0U);  // a surrogate
}

}  // namespace
