// The crates of the depot, which the picture menu borrows: numbers of small
// glyphs on their base line, and the colours of the crate on each adapter.
#include "depot/crate.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "support/pictures_on_black.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/lettering.h"

namespace {

// Gives the crate pictures a suite name of their own, run once for each of the adapters
// instantiated below.
class Crate : public testing_support::PicturesOnBlack {};

INSTANTIATE_TEST_SUITE_P(Adapters, Crate, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Crate, NumbersPlaceTheirSmallGlyphs) {
    struct Case {
        int16_t n;
        std::vector<std::pair<int16_t, int16_t>> glyphs;  // code, x offset
    };
    // Two digits stand at offsets 0 and 8, a single glyph is centred at 3. The numbers -1, -2 and
    // -3 stand for the minus, plus and equals signs.
    const Case cases[] = {
        {12, {{1, 0}, {2, 8}}},    {7, {{7, 3}}},
        {-2, {{SMALL_PLUS, 3}}},   {-1, {{SMALL_MINUS, 3}}},
        {-3, {{SMALL_EQUALS, 3}}}, {90, {{9, 0}, {0, 8}}},
    };
    for (const Case& c : cases) {
        // Both pictures are drawn at the same place and compared whole, so a wrong glyph, offset
        // or colour shows up alike.
        const auto number = drawn([&] { draw_number(c.n, 100, 60, WHITE); });
        const auto glyphs = drawn([&] {
            for (const auto& [code, dx] : c.glyphs)
                draw_small_glyph(code, static_cast<int16_t>(100 + dx), 60, WHITE);
        });
        EXPECT_EQ(number, glyphs) << c.n;
    }
}

TEST_P(Crate, SmallGlyphsStandOnTheirBaseLine) {
    for (int16_t code = 0; code <= SMALL_EQUALS; ++code) {
        drawn([&] { draw_small_glyph(code, 100, 60, WHITE); });
        // The extent is left, top, right, bottom. With the base line at 60 a glyph may reach 9
        // rows above it and 1 below.
        const auto e = extent();
        EXPECT_GE(e[0], 100) << code;
        EXPECT_LE(e[2], 108) << code;
        EXPECT_GE(e[1], 51) << code;
        EXPECT_LE(e[3], 61) << code;
    }
}

TEST_P(Crate, CrateColoursFollowTheAdapter) {
    const bool cga = GetParam() == pc::Adapter::cga;
    drawn([] {
        // draw_crate takes its position from these globals, not from arguments.
        glyph_x = 100;
        glyph_y = 100;
        draw_crate(5);
    });
    const pc::Screen& s = pc.machine.screen;
    // Turns picture columns into device columns, as the screen may be wider than 320.
    const int sx = s.width() / 320;
    EXPECT_EQ(s.get(120 * sx, 106), cga ? LIGHTGREEN : YELLOW);  // the right side
    EXPECT_EQ(s.get(110 * sx, 112), cga ? LIGHTGREEN : YELLOW);  // the bottom
    int digit = 0;
    for (int y = 102; y <= 111; ++y)
        for (int x = 102; x <= 119; ++x) digit += s.get(x * sx, y) == (cga ? BLACK : WHITE);
    // A loose lower bound: it shows that the digit is there in its colour without fixing its
    // shape.
    EXPECT_GT(digit, 4);
    EXPECT_EQ(extent(), (std::array<int, 4>{101, 101, 120, 112}));  // top at glyph_y + 1
}

}  // namespace
