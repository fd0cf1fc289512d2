// The picture menu driven through the headless host: keys typed when the arrow
// shows at chosen places give the game and operation of the choice table;
// arrows turn it, other keys without a character do nothing, Alt-M leaves.
#include "shell/picture_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

constexpr int left = 0, right = 1;

// The menu answers in two places: the game is its return value, the operation is left in a global.
// Pairing them lets one comparison check both.
struct Choice {
    int16_t game, operation;
    bool operator==(const Choice&) const = default;
};

class PictureMenu : public testing::TestWithParam<pc::Adapter> {
   protected:
    // The driver is built on pc, so pc must stay declared before it. The shared globals are reset
    // here because they outlive each test; operation starts at 0, which is no choice of the table.
    PictureMenu() : pc(adapter_config(GetParam())), driver(pc, WHITE) {
        display_init();
        abort_flag = 0;
        joy_present = 0;
        joystick = 0;
        operation = 0;
        testing_support::reset_sound_state();
        pc.host.set_end_ms(60000);
    }
    // The steps must be queued before this call, as picture_menu returns only once a key has ended
    // it. The operation is read after that return.
    Choice run() {
        driver.watch(60000);
        const int16_t game = picture_menu();
        EXPECT_TRUE(driver.done()) << "not every key was typed";
        return {game, operation};
    }
    TestPc pc;
    MenuDriver driver;
};

TEST_P(PictureMenu, SpaceAtOnceChoosesEquationWithAddition) {
    driver.when(7, left, "space");
    EXPECT_EQ(run(), (Choice{1, 2}));
    EXPECT_EQ(arrow_buffer, nullptr);
}

TEST_P(PictureMenu, RightTurnsTheArrowAndSpaceThenChoosesTheDepot) {
    driver.when(7, left, "right");
    // An empty key string types nothing; the step only requires that the arrow be seen at this
    // place and direction.
    driver.when(7, right, "");  // turned at once, in place
    driver.when(31, right, "space");
    EXPECT_EQ(run(), (Choice{3, 2}));
}

TEST_P(PictureMenu, TheSecondUntouchedPassPointsRightAndRowFourIsPatterns) {
    driver.when(151, left, "");  // the first pass goes by
    driver.when(7, right, "");
    // Position 151 lies in the fourth row, which is game 4 when the arrow points right. The
    // operation is left unchecked, as in the table below.
    driver.when(151, right, "space");
    EXPECT_EQ(run().game, 4);
}

TEST_P(PictureMenu, LeftTurnsTheArrowBack) {
    driver.when(7, left, "right");
    driver.when(51, right, "left");
    driver.when(101, left, "enter");
    EXPECT_EQ(run(), (Choice{2, 2}));
}

// The ignored keys fall at 7, 21 and 31, where a choice would give operation 2. The letter at 61
// gives operation 1, so the result shows which key chose.
TEST_P(PictureMenu, KeysWithoutACharacterDoNotChoose) {
    driver.when(7, left, "down");
    driver.when(21, left, "f2");
    driver.when(31, left, "up");
    driver.when(61, left, "a");
    EXPECT_EQ(run(), (Choice{1, 1}));
}

TEST_P(PictureMenu, AltMAsksForTheTextMenu) {
    driver.when(99, left, "alt-m");
    // 7 is the answer for the text menu, not a game; the arrow's place does not matter, though 99
    // on the left would otherwise mean game 2.
    EXPECT_EQ(run().game, 7);
    EXPECT_EQ(arrow_buffer, nullptr);
}

TEST_P(PictureMenu, EscapeAnsweredNoKeepsTheArrowGoing) {
    // The N must be used up by the prompt: taken as a menu key at 21 it would choose operation 2,
    // not the 1 expected from 47.
    driver.when(21, left, "esc +500 n");  // the prompt holds the arrow at 21
    driver.when(47, left, "space");
    EXPECT_EQ(run(), (Choice{1, 1}));
}

TEST_P(PictureMenu, LockedAltMAndEscapeDoNothing) {
    pc.machine.child_lock = true;
    driver.when(21, left, "alt-m");
    driver.when(31, left, "esc");  // a prompt would hold the arrow here
    driver.when(47, left, "space");
    EXPECT_EQ(run(), (Choice{1, 1}));
}

INSTANTIATE_TEST_SUITE_P(Adapters, PictureMenu, testing_support::three_adapters(),
                         testing_support::adapter_name);

// The whole choice table: a key at each edge of each row, both directions. The
// rows change only after the poll at y 43, 85 and 127.
struct TableCase {
    int y, direction;
    Choice expected;
};

class PictureMenuTable : public testing::TestWithParam<TableCase> {};

TEST_P(PictureMenuTable, KeyAtPositionGivesTheTablesChoice) {
    const TableCase& c = GetParam();
    TestPc pc(adapter_config(pc::Adapter::cga));
    display_init();
    abort_flag = 0;
    joystick = 0;
    pc.host.set_end_ms(60000);
    MenuDriver driver(pc, WHITE);
    // The arrow starts out pointing left, so a case on the right first turns it at 7. For y 7 the
    // choosing key goes into the step that sees it turned; a later y, such as 45, gets a step of
    // its own.
    if (c.direction == right) {
        driver.when(7, left, "right");
        driver.when(7, right, c.y == 7 ? "space" : "");
        if (c.y != 7) driver.when(c.y, right, "space");
    } else {
        driver.when(c.y, left, "space");
    }
    driver.watch(60000);
    const int16_t game = picture_menu();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(game, c.expected.game);
    // An expected operation of 0 means it is not checked, as in both rows for game 4.
    if (c.expected.operation) {
        EXPECT_EQ(operation, c.expected.operation);
    }
}

// The two sides split differently: on the left operation 1 lasts from 45 to 85, on the right it
// ends at 81 and operation 4 runs from 83 to 127, across the row change after 85.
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
                             // Names such as left_43 must be unique within the suite, so a
                             // direction and y may be listed only once.
                             return std::string(info.param.direction == left ? "left_" : "right_") +
                                    std::to_string(info.param.y);
                         });

}  // namespace
