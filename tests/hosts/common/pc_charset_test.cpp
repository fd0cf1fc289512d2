/*
 * Checks two conversions: a Unicode code point to its character in the PC's set, and UTF-8 text to
 * its first code point. They report failure differently: the first returns an empty optional, the
 * second returns 0 for empty or malformed text.
 */
#include "hosts/common/pc_charset.h"

#include <gtest/gtest.h>

namespace {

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
        // The byte widens to int before the comparison, so 0xFF, the no-break space, reads as 255
        // and cannot be mistaken for the -1 that means no character.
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
