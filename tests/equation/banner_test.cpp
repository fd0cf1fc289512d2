// The game banner: the band above the equation line (higher for PATTERNS),
// both forms of the status line, and the CGA palette of the picture.
#include "equation/banner.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "pc/font8x8.h"
#include "shell/settings.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/lettering.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

// Column counts from 1, as text columns do, so a piece at 22 starts at index 21 of the row. The
// colour is held as a pointer and read only when the row is compared, so a table gets the value
// the slot has at that moment.
struct Piece {
    int column;
    const char* text;
    int16_t* colour;  // a colour slot
};

// The bottom text row as read back from the screen: one character and colour
// per 8-pixel device column.
struct TextRow {
    std::string text;
    std::vector<int> colour;
};

TextRow read_row_25(const pc::Screen& s) {
    TextRow row;
    for (int cell = 0; cell < s.width() / 8; ++cell) {
        pc::font8x8::Glyph seen{};
        int colour = -1;
        bool mixed = false;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                int c = s.get(cell * 8 + x, 192 + y);
                if (!c) continue;
                // The leftmost pixel is the top bit, so x = 0 sets 0x80 and x = 7 sets 0x01. Any
                // nonzero colour counts as lit.
                seen[y] |= static_cast<uint8_t>(0x80 >> x);
                if (colour >= 0 && c != colour) mixed = true;
                colour = c;
            }
        char ch = '?';
        for (int g = pc::font8x8::first; g <= pc::font8x8::last; ++g)
            if (pc::font8x8::glyph(static_cast<unsigned char>(g)) == seen) {
                ch = static_cast<char>(g);
                break;
            }
        row.text += ch;
        row.colour.push_back(mixed ? -2 : colour);
    }
    return row;
}

// Lays the pieces over a blank row of the full screen width, so any stray character between or
// beyond them fails as well. A piece must end inside the row, because the index is not checked.
void expect_row(const TestPc& pc, const std::vector<Piece>& pieces, const std::string& label) {
    TextRow seen = read_row_25(pc.machine.screen);
    std::string text(seen.text.size(), ' ');
    std::vector<int> colour(seen.text.size(), -1);
    for (const Piece& p : pieces)
        for (int i = 0; p.text[i]; ++i) {
            text[p.column - 1 + i] = p.text[i];
            // A space lights no pixel, so its cell reads back as -1 whatever colour the piece was
            // printed in.
            if (p.text[i] != ' ') colour[p.column - 1 + i] = *p.colour;
        }
    EXPECT_EQ(seen.text, text) << label;
    EXPECT_EQ(seen.colour, colour) << label;
}

class Banner : public testing::TestWithParam<pc::Adapter> {
   protected:
    // The switches are globals that outlive a test, so they are set here to give each test the
    // same start. The machine is a member and so exists before display_init runs.
    Banner() : pc(adapter_config(GetParam())) {
        display_init();
        outline_only = 0;
        operation = 1;
    }
    TestPc pc;
};

TEST_P(Banner, BandSitsAboveTheEquationLineOrHigherForPatterns) {
    for (int16_t op : {1, 2, 3, 4}) {
        operation = op;
        // Filling the screen with white makes the pixel check below also prove that the banner
        // blackens everything around the band.
        box(0, 0, 319, 199, WHITE, 1, 0);  // the previous picture
        game_banner(0, LIGHTCYAN);
        // The band is a hollow frame four rows high. From 118, rows 118 and 121 are solid, while
        // 119 and 120 have only their two end pixels lit.
        const int y0 = op == 4 ? 108 : 118;
        const auto& s = pc.machine.screen;
        const int right = 319 * scale_x;
        // Stops short of the status line, whose text starts at row 192.
        for (int y = 0; y < 190; ++y) {
            bool band_row = y == y0 || y == y0 + 3;
            bool band_side = y > y0 && y < y0 + 3;
            for (int x = 0; x <= right; ++x) {
                int expected =
                    band_row || (band_side && (x == 0 || x == right)) ? LIGHTCYAN : BLACK;
                // ASSERT rather than EXPECT, so that a misplaced band reports one pixel and not
                // thousands.
                ASSERT_EQ(s.get(x, y), expected) << "operation " << op << " at " << x << "," << y;
            }
        }
    }
}

TEST_P(Banner, StatusLineFitsTheScreen) {
    // Short form on 40 columns, long form on the 80 of an EGA.
    const char* short_titles[] = {"*** SUBTRACTION ***", " *** ADDITION ***  ",
                                  "* ADD & SUBTRACT * ", "**** PATTERNS **** "};
    std::vector<Piece> keys_short = {{22, "(", &LIGHTGREEN},
                                     {23, "F1", &YELLOW},
                                     {25, "=help", &LIGHTGREEN},
                                     {31, "ESC", &YELLOW},
                                     {34, "=menu)", &LIGHTGREEN}};
    // Unlike the short titles, these change colour inside the line, so each is cut into pieces.
    // Columns between pieces must be blank. Operation 5 has no title, only the key hints.
    std::map<int, std::vector<Piece>> long_titles = {
        {1,
         {{1, "* * Fun with ", &LIGHTCYAN},
          {15, "SUBTRACTION", &WHITE},
          {28, "* *  ", &LIGHTCYAN}}},
        {2,
         {{1, "* * * Fun with", &LIGHTCYAN}, {17, "ADDITION", &WHITE}, {27, "* * * ", &LIGHTCYAN}}},
        {3,
         {{1, "* Both", &LIGHTCYAN},
          {8, "ADDITION", &WHITE},
          {17, "&", &LIGHTCYAN},
          {19, "SUBTRACTION", &WHITE},
          {31, "*", &LIGHTCYAN}}},
        {4,
         {{1, "* * * Fun with", &LIGHTCYAN}, {17, "PATTERNS", &WHITE}, {27, "* * * ", &LIGHTCYAN}}},
        {5, {}},
    };
    std::vector<Piece> keys_long = {{34, "(Key", &LIGHTCYAN},
                                    {39, "F1", &WHITE},
                                    {42, "for Help,", &LIGHTCYAN},
                                    {52, "ESC", &WHITE},
                                    {56, "to return to the menu)", &LIGHTCYAN}};
    const int16_t scale = scale_x;
    // The screen is not cleared between rounds, so each banner has to wipe the title before it.
    // Operation 5 shows this best: anything left of the PATTERNS title would be found where blanks
    // are expected.
    for (int16_t op : {1, 2, 3, 4, 5}) {
        operation = op;
        game_banner(1, LIGHTCYAN);
        std::vector<Piece> expected;
        if (scale == 1) {
            // The guard also keeps the index inside the four short titles.
            if (op <= 4) expected.push_back({1, short_titles[op - 1], &LIGHTCYAN});
            expected.insert(expected.end(), keys_short.begin(), keys_short.end());
        } else {
            expected = long_titles[op];
            expected.insert(expected.end(), keys_long.begin(), keys_long.end());
        }
        expect_row(pc, expected, "operation " + std::to_string(op));
        // The banner must leave the horizontal scale as it found it, since later drawing depends
        // on it.
        EXPECT_EQ(scale_x, scale);
    }
}

INSTANTIATE_TEST_SUITE_P(Adapters, Banner, testing_support::three_adapters(),
                         testing_support::adapter_name);

// Only a CGA has palettes.
class BannerCga : public Banner {};

// A suite of its own, because a test added to Banner would run on all three adapters.
INSTANTIATE_TEST_SUITE_P(Adapters, BannerCga, testing::Values(pc::Adapter::cga),
                         testing_support::adapter_name);

TEST_P(BannerCga, CgaPaletteFollowsThePicture) {
    // Both values are tried in turn, so at least one call has to change the palette whatever it
    // was at the start.
    for (int16_t palette : {1, 0}) {
        game_banner(palette, LIGHTCYAN);
        EXPECT_EQ(pc.machine.screen.cga_palette(), palette);
    }
    EXPECT_EQ(pc.machine.screen.mode(), pc::ScreenMode::cga320);
}

}  // namespace
