// The picture menu driven through the headless host: keys typed when the arrow
// shows at chosen places give the game and operation of the choice table;
// arrows turn it, other keys without a character do nothing, Alt-M leaves.
#include "shell/picture_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "depot/crate.h"
#include "patterns/crane.h"
#include "pc/host.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "support/menu_driver.h"
#include "support/screen_text.h"
#include "support/sound_state.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/lettering.h"

using testing_support::adapter_config;
using testing_support::MenuDriver;
using testing_support::TestPc;

namespace {

// The arrow's direction as the driver's steps give it.
constexpr int left = 0, right = 1;

// What the menu decided: the game is its return value, the operation a global it sets.
struct Choice {
    int16_t game, operation;
    bool operator==(const Choice&) const = default;
};

class PictureMenu : public testing::TestWithParam<pc::Adapter> {
   protected:
    // The driver is built from the simulated PC, so pc has to be declared first. The flags and the
    // sound state are globals that outlive a test, so they are reset here, or a test could depend
    // on the one before it.
    PictureMenu() : pc(adapter_config(GetParam())), driver(pc, WHITE) {
        display_init();
        abort_flag = 0;
        joy_present = 0;
        joystick = 0;
        operation = 0;
        testing_support::reset_sound_state();
        pc.host.set_end_ms(60000);
    }
    // Runs the menu on the steps queued by when. The operation is read after the menu returns,
    // since the menu sets it on the way.
    Choice run() {
        // The driver has to be watching before the menu starts, because picture_menu returns only
        // once a choice has been made.
        driver.watch(60000);
        const int16_t game = picture_menu();
        // A menu that chose too early could still return the expected values; the steps left over
        // give it away.
        EXPECT_TRUE(driver.done()) << "not every key was typed";
        return {game, operation};
    }
    TestPc pc;
    MenuDriver driver;
};

TEST_P(PictureMenu, SpaceAtOnceChoosesEquationWithAddition) {
    driver.when(7, left, "space");
    EXPECT_EQ(run(), (Choice{1, 2}));
    // The arrow's buffer has to be gone when the menu returns, here and on the way out through
    // Alt-M.
    EXPECT_EQ(arrow_buffer, nullptr);
}

TEST_P(PictureMenu, RightTurnsTheArrowAndSpaceThenChoosesTheDepot) {
    driver.when(7, left, "right");
    // An empty key string types nothing. The step only requires the arrow to be seen at this place
    // and direction before the next step counts.
    driver.when(7, right, "");  // turned at once, in place
    driver.when(31, right, "space");
    EXPECT_EQ(run(), (Choice{3, 2}));
}

TEST_P(PictureMenu, TheSecondUntouchedPassPointsRightAndRowFourIsPatterns) {
    driver.when(151, left, "");  // the first pass goes by
    driver.when(7, right, "");
    // Row 151 lies past the last change of rows at 127, where the right side gives game 4.
    driver.when(151, right, "space");
    EXPECT_EQ(run().game, 4);
}

TEST_P(PictureMenu, LeftTurnsTheArrowBack) {
    driver.when(7, left, "right");
    driver.when(51, right, "left");
    // The arrow keeps moving down through both turns. At 101 on the left it is in the third row,
    // so the choice is game 2 with operation 2.
    driver.when(101, left, "enter");
    EXPECT_EQ(run(), (Choice{2, 2}));
}

TEST_P(PictureMenu, KeysWithoutACharacterDoNotChoose) {
    driver.when(7, left, "down");
    driver.when(21, left, "f2");
    driver.when(31, left, "up");
    // The first three keys come at rows up to 31, where a choice would give operation 2. Operation
    // 1 shows that none of them chose and that the letter did.
    driver.when(61, left, "a");
    EXPECT_EQ(run(), (Choice{1, 1}));
}

TEST_P(PictureMenu, AltMAsksForTheTextMenu) {
    driver.when(99, left, "alt-m");
    // The choice table only has games 1 to 4, so 7 can't be mistaken for a game. The operation has
    // no part in this and isn't compared.
    EXPECT_EQ(run().game, 7);
    EXPECT_EQ(arrow_buffer, nullptr);
}

TEST_P(PictureMenu, EscapeAnsweredNoKeepsTheArrowGoing) {
    driver.when(21, left, "esc +500 n");  // the prompt holds the arrow at 21
    // Row 47 is past the change at 43, so the answer has operation 1 where 21 would have given 2.
    driver.when(47, left, "space");
    EXPECT_EQ(run(), (Choice{1, 1}));
}

// This also covers the frame line test further down, which uses the same fixture: the tests are
// joined with their parameters at run time, not by their order here.
INSTANTIATE_TEST_SUITE_P(Adapters, PictureMenu, testing_support::three_adapters(),
                         testing_support::adapter_name);

// The whole choice table: a key at each edge of each row, both directions. The
// rows change only after the poll at y 43, 85 and 127.
struct TableCase {
    // The arrow's row and direction when the key is typed, and what it must choose. An expected
    // operation of 0 means that the operation isn't compared, as for game 4.
    int y, direction;
    Choice expected;
};

// Holds no state: the test sets up its own PC, as the table is checked on a single adapter.
class PictureMenuTable : public testing::TestWithParam<TableCase> {};

TEST_P(PictureMenuTable, KeyAtPositionGivesTheTablesChoice) {
    const TableCase& c = GetParam();
    TestPc pc(adapter_config(pc::Adapter::cga));
    display_init();
    abort_flag = 0;
    joystick = 0;
    pc.host.set_end_ms(60000);
    MenuDriver driver(pc, WHITE);
    if (c.direction == right) {
        driver.when(7, left, "right");
        // The arrow starts out pointing left, so the right side is reached by turning it at 7. For
        // row 7 itself the space comes there at once; otherwise this is just a stop on the way to
        // the row wanted.
        driver.when(7, right, c.y == 7 ? "space" : "");
        if (c.y != 7) driver.when(c.y, right, "space");
    } else {
        driver.when(c.y, left, "space");
    }
    driver.watch(60000);
    const int16_t game = picture_menu();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(game, c.expected.game);
    if (c.expected.operation) {
        EXPECT_EQ(operation, c.expected.operation);
    }
}

// On the right side the operation changes once more within the second row: 81 still gives 1, while
// 83 and 85 already give 4, as the third row does.
INSTANTIATE_TEST_SUITE_P(Positions, PictureMenuTable,
                         testing::Values(TableCase{7, left, {1, 2}}, TableCase{43, left, {1, 2}},
                                         TableCase{45, left, {1, 1}}, TableCase{81, left, {1, 1}},
                                         TableCase{83, left, {1, 1}}, TableCase{85, left, {1, 1}},
                                         TableCase{87, left, {2, 2}}, TableCase{127, left, {2, 2}},
                                         TableCase{129, left, {2, 1}}, TableCase{169, left, {2, 1}},
                                         TableCase{7, right, {3, 2}}, TableCase{43, right, {3, 2}},
                                         TableCase{45, right, {3, 1}}, TableCase{81, right, {3, 1}},
                                         TableCase{83, right, {3, 4}}, TableCase{85, right, {3, 4}},
                                         TableCase{87, right, {3, 4}},
                                         TableCase{127, right, {3, 4}},
                                         TableCase{129, right, {4, 0}},
                                         TableCase{169, right, {4, 0}}),
                         [](const auto& info) {
                             // The names have to be unique and may hold only letters, digits and
                             // underscores, so a case reads like left_43.
                             return std::string(info.param.direction == left ? "left_" : "right_") +
                                    std::to_string(info.param.y);
                         });

TEST(PictureMenuScreen, FooterIsLongOnTheEgaAndShortElsewhere) {
    struct Case {
        // A piece of text, the cell where it starts and the adapter it's expected on. Rows count
        // from 1, so 25 is the bottom one of 200 lines at 8 lines each.
        pc::Adapter adapter;
        int row, col, step;
        std::string text;
    };
    const Case cases[] = {
        {pc::Adapter::ega, 25, 59, 1, " to EXIT Program"},
        {pc::Adapter::ega, 1, 21, 1, "Press the SPACEBAR when the arrow points to that PROGRAM"},
        {pc::Adapter::cga, 25, 33, 1, "=End ]"},
        {pc::Adapter::cga, 1, 4, 1, "Press SPACEBAR to select PROGRAM"},
        {pc::Adapter::tandy, 25, 22, 1, "=Help,  "},
    };
    for (const Case& c : cases) {
        TestPc pc(adapter_config(c.adapter));
        display_init();
        draw_picture_menu_screen();
        // The EGA screen has two device columns for each logical one, which is why it has room for
        // the longer texts.
        EXPECT_EQ(scale_x, c.adapter == pc::Adapter::ega ? 2 : 1);
        // The top line is light red on each adapter, while the footer's colour depends on it. The
        // text is looked for in this ink, so a wrong colour fails like a wrong letter.
        const int16_t ink =
            c.row == 1 ? LIGHTRED : (c.adapter == pc::Adapter::ega ? LIGHTCYAN : LIGHTGREEN);
        EXPECT_EQ(testing_support::text_at_cell(pc.machine.screen, c.row, c.col, c.text.size(), ink,
                                                c.step),
                  c.text);
    }
}

TEST(PictureMenuScreen, LabelsRunDownTheStrips) {
    TestPc pc(adapter_config(pc::Adapter::ega));
    display_init();
    draw_picture_menu_screen();
    std::string word;
    for (int k = 0; k < 8; ++k)
        word += testing_support::text_at_device(pc.machine.screen, 18, 24 + 8 * k, 1, BLACK)[0];
    EXPECT_EQ(word, "EQUATION");
}

TEST_P(PictureMenu, EveryFrameLineStaysWholeUnderItsPicture) {
    draw_picture_menu_screen();
    const pc::Screen& s = pc.machine.screen;
    int broken = 0;
    std::string first;
    // Device points: a line runs from one corner's device point to the other's.
    const auto check = [&](int x, int y) {
        // The count goes up only for a wrong pixel, and just the first one is named, to keep a
        // broken line from flooding the output.
        if (s.get(x, y) != LIGHTGREEN && broken++ == 0)
            first = std::to_string(x) + "," + std::to_string(y);
    };
    // Four frames down in two columns, 42 lines apart. The foot of one is the top of the next: 14,
    // 56, 98, 140 and finally 182.
    for (int i = 0; i < 4; ++i)
        for (int left : {18, 179}) {
            // Inside this loop left and right are the frame's edges in logical columns and hide
            // the direction constants of the same names.
            const int right = left == 18 ? 140 : 299, top = 42 * i + 14, foot = top + 42;
            // Stepping in device columns matters on the EGA, where 18 to 140 becomes 36 to 280: a
            // line drawn only at the even columns would fail.
            for (int x = left * scale_x; x <= right * scale_x; ++x) {
                check(x, top);
                check(x, foot);
            }
            for (int y = top; y <= foot; ++y) {
                check(left * scale_x, y);
                check(right * scale_x, y);
            }
        }
    EXPECT_EQ(broken, 0) << "first at device " << first;
}

// The pictures the menu borrows from the games.
class MenuPictures : public testing::TestWithParam<pc::Adapter> {
   protected:
    MenuPictures() : pc(adapter_config(GetParam())) { display_init(); }
    // Clears the screen to black, draws and returns each device pixel, so two drawings can be
    // compared whole. Tests that use extent call it for the clearing alone and ignore the result.
    std::vector<uint8_t> drawn(const std::function<void()>& draw) {
        box(0, 0, 319, 199, BLACK, 1, 0);
        draw();
        const pc::Screen& s = pc.machine.screen;
        std::vector<uint8_t> v;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) v.push_back(s.get(x, y));
        return v;
    }
    // Logical bounding box of the pixels not black: x1, y1, x2, y2.
    std::array<int, 4> extent() const {
        // Looks at one device column for each logical one, so the box is in the same units on each
        // adapter. If nothing was drawn it stays at 999, 999, -1, -1, with the left edge beyond
        // the right.
        const pc::Screen& s = pc.machine.screen;
        const int sx = s.width() / 320;
        std::array<int, 4> e{999, 999, -1, -1};
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                if (s.get(x * sx, y) != 0) {
                    e[0] = std::min(e[0], x);
                    e[1] = std::min(e[1], y);
                    e[2] = std::max(e[2], x);
                    e[3] = std::max(e[3], y);
                }
        return e;
    }
    TestPc pc;
};

TEST_P(MenuPictures, NumbersPlaceTheirSmallGlyphs) {
    struct Case {
        int16_t n;
        std::vector<std::pair<int16_t, int16_t>> glyphs;  // code, x offset
    };
    // Two digits stand 8 columns apart, and a single one is moved in by 3 to sit in the middle.
    // The values -1, -2 and -3 aren't numbers but select the minus, plus and equals signs.
    const Case cases[] = {
        {12, {{1, 0}, {2, 8}}},    {7, {{7, 3}}},
        {-2, {{SMALL_PLUS, 3}}},   {-1, {{SMALL_MINUS, 3}}},
        {-3, {{SMALL_EQUALS, 3}}}, {90, {{9, 0}, {0, 8}}},
    };
    for (const Case& c : cases) {
        // Both drawings start from a black screen, so equal pixels mean the same glyphs at the
        // same places and nothing besides.
        const auto number = drawn([&] { draw_number(c.n, 100, 60, WHITE); });
        const auto glyphs = drawn([&] {
            for (const auto& [code, dx] : c.glyphs)
                draw_small_glyph(code, static_cast<int16_t>(100 + dx), 60, WHITE);
        });
        EXPECT_EQ(number, glyphs) << c.n;
    }
}

TEST_P(MenuPictures, SmallGlyphsStandOnTheirBaseLine) {
    // With y 60 as the base line, a glyph may reach 9 lines above it and 1 below, and at most 8
    // columns to the right of its x. The loop takes in the digits and the signs, which share one
    // range of codes.
    for (int16_t code = 0; code <= SMALL_EQUALS; ++code) {
        drawn([&] { draw_small_glyph(code, 100, 60, WHITE); });
        const auto e = extent();
        EXPECT_GE(e[0], 100) << code;
        EXPECT_LE(e[2], 108) << code;
        EXPECT_GE(e[1], 51) << code;
        EXPECT_LE(e[3], 61) << code;
    }
}

TEST_P(MenuPictures, CrateColoursFollowTheAdapter) {
    const bool cga = GetParam() == pc::Adapter::cga;
    drawn([] {
        // The crate takes its place from these globals and not from arguments, so they have to be
        // set before the call.
        glyph_x = 100;
        glyph_y = 100;
        draw_crate(5);
    });
    const pc::Screen& s = pc.machine.screen;
    const int sx = s.width() / 320;
    EXPECT_EQ(s.get(120 * sx, 106), cga ? LIGHTGREEN : YELLOW);  // the right side
    EXPECT_EQ(s.get(110 * sx, 112), cga ? LIGHTGREEN : YELLOW);  // the bottom
    // Counts the pixels inside the crate's face that have the digit's colour, black on the CGA and
    // white elsewhere. The exact shape is left open; more than 4 are enough.
    int digit = 0;
    for (int y = 102; y <= 111; ++y)
        for (int x = 102; x <= 119; ++x) digit += s.get(x * sx, y) == (cga ? BLACK : WHITE);
    EXPECT_GT(digit, 4);
    // The crate is 20 columns by 12 lines and starts one past glyph_x and glyph_y in both
    // directions.
    EXPECT_EQ(extent(), (std::array<int, 4>{101, 101, 120, 112}));  // top at glyph_y + 1
}

TEST_P(MenuPictures, ErasedJawsLeaveTheirCableStub) {
    // Both kinds of jaws share a signature, so they go through the same checks: drawn in red, then
    // again in black at the same place.
    for (auto jaws : {open_jaws, closed_jaws}) {
        drawn([&] {
            jaws(100, 50, LIGHTRED, 6);
            jaws(100, 50, BLACK, 6);
        });
        const pc::Screen& s = pc.machine.screen;
        const int sx = s.width() / 320;
        int gray = 0, other = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) {
                const int p = s.get(x * sx, y);
                if (p == LIGHTGRAY)
                    ++gray;
                else if (p != 0)
                    ++other;
            }
        // Drawing in black still leaves the gray stub, so code that moves the jaws can't count on
        // black to remove everything. No other colour may remain.
        EXPECT_GE(gray, 3);
        EXPECT_EQ(other, 0);
        const auto e = extent();
        EXPECT_EQ(e[0], 106);  // the stub hangs at x + 6
        EXPECT_EQ(e[2], 106);
    }
}

TEST_P(MenuPictures, TheCraneHangsItsJawsWhereTheFinaleExpectsThem) {
    // Drawing the open jaws again over the crane's own changes nothing.
    const auto crane = drawn([] { draw_pattern_crane(160, 120, LIGHTRED); });
    const auto again = drawn([] {
        draw_pattern_crane(160, 120, LIGHTRED);
        // The jaws belong 22 columns left of and 49 lines above the point given to the crane. Code
        // that draws the jaws on their own relies on this offset, so the two must change together.
        open_jaws(138, 71, LIGHTRED, -1);
    });
    EXPECT_EQ(crane, again);
    const auto e = extent();
    EXPECT_LT(e[0], 160);  // the boom reaches up and left of the tracks
    EXPECT_LT(e[1], 100);
}

TEST_P(MenuPictures, PencilGrowsByItsExtraLength) {
    drawn([] { draw_pencil(100, 40, 0); });
    const auto short_one = extent();
    drawn([] { draw_pencil(100, 40, 20); });
    const auto long_one = extent();
    EXPECT_EQ(long_one[1], short_one[1]);
    // The extra length goes on at the bottom: the top and left edge stay, and the lowest line
    // moves down by exactly 20.
    EXPECT_EQ(long_one[3], short_one[3] + 20);
    EXPECT_EQ(long_one[0], short_one[0]);
}

// Each picture is checked on each adapter, since the device width and some colours differ between
// them.
INSTANTIATE_TEST_SUITE_P(Adapters, MenuPictures, testing_support::three_adapters(),
                         testing_support::adapter_name);

}  // namespace
