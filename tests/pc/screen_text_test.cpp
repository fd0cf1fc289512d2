// The text-mode screen: characters in 8x8 cells of 80 columns and 25 rows,
// the teletype's control codes, wrapping and scrolling.
#include <gtest/gtest.h>

#include <string>

#include "pc/font8x8.h"
#include "pc/screen.h"

namespace {

// Whether the cell at (row, column) shows ch in light grey on black.
bool cell_shows(const pc::Screen& s, int row, int column, unsigned char ch) {
    const pc::font8x8::Glyph& g = pc::font8x8::glyph(ch);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const uint8_t want = (g[y] & (0x80 >> x)) ? 7 : 0;
            if (s.get(column * 8 + x, row * 8 + y) != want) return false;
        }
    return true;
}

pc::Screen text_screen() {
    pc::Screen s;
    s.set_mode(pc::ScreenMode::text);
    return s;
}

TEST(TextScreen, IsA640By200PictureOfTheCharactersWritten) {
    pc::Screen s = text_screen();
    EXPECT_EQ(s.width(), 640);
    EXPECT_EQ(s.height(), 200);
    EXPECT_EQ(s.rgb_of(7), 0xAAAAAAu);
    s.write_text("AB\nC\rD\tE\bF");
    EXPECT_TRUE(cell_shows(s, 0, 0, 'A'));
    EXPECT_TRUE(cell_shows(s, 0, 1, 'B'));
    EXPECT_TRUE(cell_shows(s, 1, 0, 'D'));  // the return went back over the C
    EXPECT_TRUE(cell_shows(s, 1, 8, 'F'));  // the tab went to column 8, the backspace back onto E
    for (int column = 1; column < 8; ++column) EXPECT_TRUE(cell_shows(s, 1, column, ' '));
}

TEST(TextScreen, AFullRowWrapsAndTheLastRowScrollsUp) {
    pc::Screen s = text_screen();
    s.write_text(std::string(80, 'x').c_str());
    s.write_text("y");
    EXPECT_TRUE(cell_shows(s, 0, 79, 'x'));
    EXPECT_TRUE(cell_shows(s, 1, 0, 'y'));

    s.write_text("\n");
    for (int row = 2; row < 25; ++row) s.write_text((std::to_string(row % 10) + "\n").c_str());
    // 25 rows were used and one more newline given: every row moved up by one.
    EXPECT_TRUE(cell_shows(s, 0, 0, 'y'));
    EXPECT_TRUE(cell_shows(s, 1, 0, '2'));
    EXPECT_TRUE(cell_shows(s, 22, 0, '3'));
    EXPECT_TRUE(cell_shows(s, 24, 0, ' '));
    s.write_text("z");
    EXPECT_TRUE(cell_shows(s, 24, 0, 'z'));
}

TEST(TextScreen, EnteringAModeHomesTheCursorAndGraphicsModesTakeNoText) {
    pc::Screen s = text_screen();
    s.write_text("one\ntwo");
    s.set_mode(pc::ScreenMode::ega640);
    s.write_text("ignored");
    for (int x = 0; x < 640; ++x) ASSERT_EQ(s.get(x, 0), 0);
    s.set_mode(pc::ScreenMode::text);
    EXPECT_TRUE(cell_shows(s, 1, 0, ' '));
    s.write_text("Q");
    EXPECT_TRUE(cell_shows(s, 0, 0, 'Q'));
}

}  // namespace
