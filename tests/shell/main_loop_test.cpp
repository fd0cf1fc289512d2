// The main cycle from start-up to the exit prompt's "Y": the title, the
// menus, the settings loaded or stored, the joystick centred, NumLock as each
// game wants it, the praise screen only after games played to their end, and
// the keyboard flags put back as they were found.
#include "shell/main_loop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pc/host.h"
#include "shell/games.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "support/in_temp_dir.h"
#include "support/menu_driver.h"
#include "support/sound_state.h"
#include "support/test_pc.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"

using testing_support::InTempDir;
using testing_support::MenuDriver;
using testing_support::TestPc;

namespace {

constexpr int left = 0;
constexpr uint16_t num_lock = 0x20;

struct Played {
    int16_t game;
    bool numlock;
    int16_t operation, joystick, eq_format, top_number;
    int16_t joy_present, joy_centre_x, joy_centre_y;
};

pc::Machine* machine_under_test = nullptr;
std::vector<Played> played;
std::vector<int16_t> praised;
bool stop_every_game = false;

template <int16_t G>
void recording_game() {
    played.push_back({G, (machine_under_test->keyboard.flags & num_lock) != 0, operation, joystick,
                      eq_format, top_number, joy_present, joy_centre_x, joy_centre_y});
    if (stop_every_game) abort_flag = 1;
}

void recording_praise(int16_t game) {
    praised.push_back(game);
}

std::vector<uint8_t> settings_bytes() {
    std::ifstream in(settings_file_name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class MainLoop : public testing::Test {
   protected:
    explicit MainLoop(pc::MachineConfig config = {}) : pc(config), driver(pc, WHITE) {
        machine_under_test = &pc.machine;
        saved_table_[0] = game_table[0];
        saved_table_[1] = game_table[1];
        saved_table_[2] = game_table[2];
        saved_table_[3] = game_table[3];
        saved_praise_ = praise_entry;
        game_table[0].play = recording_game<1>;
        game_table[1].play = recording_game<2>;
        game_table[2].play = recording_game<3>;
        game_table[3].play = recording_game<4>;
        praise_entry = recording_praise;
        played.clear();
        praised.clear();
        stop_every_game = false;
        abort_flag = 0;
        joy_present = 0;
        joy_centre_x = joy_centre_y = 0;
        testing_support::reset_sound_state();
        pc.host.set_end_ms(200000);
        pc.host.type_key(10, 0x39);  // Space ends the title
    }
    ~MainLoop() override {
        for (int i = 0; i < 4; ++i) game_table[i] = saved_table_[i];
        praise_entry = saved_praise_;
        machine_under_test = nullptr;
    }
    // Runs the program; its exit status.
    int run() {
        driver.watch(200000);
        try {
            miraboo_main();
        } catch (const pc::ProgramExit& e) {
            EXPECT_TRUE(driver.done()) << "not every menu step was taken";
            return e.status;
        }
        return -1;
    }
    // At the next time the picture menu shows: type keys (the text menu
    // takes over those after Alt-M).
    void at_menu(const std::string& keys) { driver.when(7, left, keys); }
    void leave() {
        driver.when(7, left, "esc +300 y", [this](pc::Machine& m) {
            menu_numlock.push_back((m.keyboard.flags & num_lock) != 0);
        });
    }

    InTempDir dir;
    TestPc pc;
    MenuDriver driver;
    std::vector<bool> menu_numlock;

   private:
    GameEntry saved_table_[4];
    void (*saved_praise_)(int16_t) = nullptr;
};

TEST_F(MainLoop, FirstRunFromThePictureMenuStoresTheGameAndItsDefaults) {
    at_menu("space");
    leave();
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].game, 1);
    EXPECT_EQ(played[0].operation, 2);
    EXPECT_EQ(played[0].top_number, 9);
    EXPECT_EQ(settings_bytes(),
              (std::vector<uint8_t>{2, 0, 0, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(praised, (std::vector<int16_t>{1}));
}

TEST_F(MainLoop, NumLockIsOnForEquationAndConstructOnly) {
    // The four games by the text menu, one after the other.
    at_menu("alt-m enter enter enter enter");              // EQUATIONS
    at_menu("alt-m space enter enter enter enter");        // CONSTRUCTION
    at_menu("alt-m space space enter enter enter enter");  // FREIGHT DEPOT
    at_menu("alt-m space space space enter enter enter");  // PATTERNS
    leave();
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(played.size(), 4u);
    const bool expected[] = {true, true, false, false};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(played[i].game, i + 1);
        EXPECT_EQ(played[i].numlock, expected[i]) << "game " << i + 1;
    }
    EXPECT_EQ(menu_numlock, (std::vector<bool>{false}));
    EXPECT_EQ(pc.machine.keyboard.flags, 0x0020);  // as found at start-up
    // FREIGHT DEPOT gets no praise screen.
    EXPECT_EQ(praised, (std::vector<int16_t>{1, 2, 4}));
}

class MainLoopNumLockOff : public MainLoop {
   protected:
    static pc::MachineConfig config() {
        pc::MachineConfig c;
        c.shift_flags = 0x0040;  // CapsLock on, NumLock off
        return c;
    }
    MainLoopNumLockOff() : MainLoop(config()) {}
};

TEST_F(MainLoopNumLockOff, TheFlagsFoundAtStartUpComeBackAtTheEnd) {
    at_menu("space");
    leave();
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0].numlock);
    EXPECT_EQ(pc.machine.keyboard.flags, 0x0040);
}

TEST_F(MainLoop, AStoppedGameGetsNoPraiseAndTheMenuFollows) {
    stop_every_game = true;
    at_menu("space");
    leave();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(played.size(), 1u);
    EXPECT_TRUE(praised.empty());
}

TEST_F(MainLoop, AltMInTheMiddleOfTheTextMenuStoresNothing) {
    at_menu("alt-m space enter space alt-m");
    leave();
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(played.empty());
    EXPECT_FALSE(std::filesystem::exists(settings_file_name));
}

TEST_F(MainLoop, TextMenuChoicesAreStoredAndLaterPictureChoicesLoadThem) {
    // PATTERNS with ADVANCED: its highest number was never asked, 9 is stored.
    at_menu("alt-m space space space enter space space enter enter");
    // CONSTRUCTION with either side and 25.
    at_menu("alt-m space enter enter space enter 2 5");
    // Then EQUATION from the pictures: CONSTRUCT's row is not EQUATION's.
    at_menu("space");
    leave();
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].operation, 4);
    EXPECT_EQ(played[0].top_number, 9);
    EXPECT_EQ(played[1].eq_format, 1);
    EXPECT_EQ(played[1].top_number, 25);
    EXPECT_EQ(played[2].game, 1);
    EXPECT_EQ(played[2].operation, 2);
    // Row 1 still holds the 1s of the first store: format 1, and a highest
    // number of 1 that becomes the text menu's 6.
    EXPECT_EQ(played[2].eq_format, 1);
    EXPECT_EQ(played[2].top_number, 6);
    const auto bytes = settings_bytes();
    ASSERT_EQ(bytes.size(), 16u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 12, bytes.end()),
              (std::vector<uint8_t>{4, 0, 0, 9}));
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 8),
              (std::vector<uint8_t>{2, 0, 1, 25}));
}

class MainLoopWithStick : public MainLoop {
   protected:
    static pc::MachineConfig config() {
        pc::MachineConfig c;
        c.game_port = true;
        return c;
    }
    MainLoopWithStick() : MainLoop(config()) {}
};

TEST_F(MainLoopWithStick, TheStickIsCentredWhereItIsWhenTheGameStarts) {
    pc.machine.game_port.x = 200;
    pc.machine.game_port.y = 60;
    // FREIGHT DEPOT with "Yes, joystick", then EQUATION from the pictures,
    // which keeps the joystick on.
    at_menu("alt-m space space enter enter down enter enter");
    at_menu("space");
    leave();
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].joystick, 1);
    EXPECT_EQ(played[0].joy_present, 1);
    EXPECT_EQ(played[0].joy_centre_x, 200);
    EXPECT_EQ(played[0].joy_centre_y, 60);
    EXPECT_EQ(played[1].game, 1);
    EXPECT_EQ(played[1].joystick, 1);
}

TEST(StartUp, SavesTheFlagWordAndSetsNumLockBothWays) {
    for (uint16_t start_flags : {uint16_t{0x0000}, uint16_t{0x0020}, uint16_t{0x0250}}) {
        pc::MachineConfig c;
        c.shift_flags = start_flags;
        TestPc pc(c);
        start_up();
        EXPECT_EQ(saved_shift_flags, start_flags);
        set_numlock(1);
        EXPECT_EQ(pc.machine.keyboard.flags, start_flags | 0x20);
        set_numlock(1);
        EXPECT_EQ(pc.machine.keyboard.flags, start_flags | 0x20);
        set_numlock(0);
        EXPECT_EQ(pc.machine.keyboard.flags, start_flags & ~0x20);
        set_numlock(0);
        EXPECT_EQ(pc.machine.keyboard.flags, start_flags & ~0x20);
        // Leaving restores the flags found at start-up and closes graphics.
        int status = -1;
        try {
            leave_to_dos();
        } catch (const pc::ProgramExit& e) {
            status = e.status;
        }
        EXPECT_EQ(status, 0);
        EXPECT_EQ(pc.machine.keyboard.flags, start_flags);
        EXPECT_EQ(pc.machine.screen.mode(), pc::ScreenMode::text);
    }
}

TEST(StartUp, ClosingTheWindowLeavesAsTheExitPromptDoes) {
    pc::MachineConfig c;
    c.shift_flags = 0x0040;
    TestPc pc(c);
    start_up();
    set_numlock(1);
    int status = -1;
    try {
        pc.machine.quit();
    } catch (const pc::ProgramExit& e) {
        status = e.status;
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(pc.machine.keyboard.flags, 0x0040);
    EXPECT_EQ(pc.machine.screen.mode(), pc::ScreenMode::text);
}

}  // namespace
