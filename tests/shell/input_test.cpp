// The input poll: tick time limits, the hot keys (Alt-S, ESC in a game and in
// a menu, Alt-J), the stick turned into keys, and the game-port read.
#include "shell/input.h"

#include <gtest/gtest.h>

#include "pc/host.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "support/test_pc.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"

using testing_support::TestPc;

namespace {

constexpr uint8_t scan_a = 0x1E, scan_j = 0x24, scan_n = 0x31, scan_s = 0x1F, scan_y = 0x15;

pc::MachineConfig with_port(bool port) {
    pc::MachineConfig c;
    c.game_port = port;
    return c;
}

class Poll : public testing::Test {
   protected:
    explicit Poll(bool port = false) : pc(with_port(port)) {
        display_init();
        abort_flag = 0;
        joy_input = 0;
        joy_present = 0;
        joy_centre_x = 0;
        joy_centre_y = 0;
        joystick = 0;
        sound_on = 1;
    }
    // The stick and stop state stay behind for no other test.
    ~Poll() override {
        abort_flag = 0;
        joy_present = 0;
        joystick = 0;
        sound_on = 1;
    }
    uint64_t now() { return pc.machine.now_ms(); }
    // The stick (and its buttons) from the given time on.
    void stick_at(uint64_t ms, int x, int y, bool b1 = false, bool b2 = false) {
        pc.host.at(ms, [=](pc::Machine& m) {
            m.game_port.x = static_cast<uint8_t>(x);
            m.game_port.y = static_cast<uint8_t>(y);
            m.game_port.button1 = b1;
            m.game_port.button2 = b2;
        });
    }
    int16_t game_poll(int16_t timeout) { return poll_input(timeout, 168, 1, 1, 0); }
    int16_t menu_poll(int16_t timeout) { return poll_input(timeout, 168, 6, 3, 1); }
    TestPc pc;
};

TEST_F(Poll, WaitsTheTicksOfItsTimeLimit) {
    for (int16_t timeout : {1, 3, 18, 40}) {
        const uint32_t start = pc.machine.ticks();
        EXPECT_EQ(game_poll(timeout), 0);
        EXPECT_EQ(pc.machine.ticks() - start, static_cast<uint32_t>(timeout)) << timeout;
        EXPECT_EQ(joy_input, 0);
    }
    // From start-up, 3 ticks end at about 165 ms.
    TestPc fresh;
    EXPECT_EQ(game_poll(3), 0);
    EXPECT_GE(fresh.machine.now_ms(), 164u);
    EXPECT_LE(fresh.machine.now_ms(), 167u);
}

TEST_F(Poll, AKeyEndsTheWaitWithinMilliseconds) {
    pc.host.type_key(40, scan_a);
    EXPECT_EQ(game_poll(18), 0x1E61);
    EXPECT_LE(now(), 42u);
    // A key already waiting is taken at once.
    pc.machine.keyboard.push_word(0x1C0D);
    const uint64_t t = now();
    EXPECT_EQ(game_poll(18), 0x1C0D);
    EXPECT_LE(now(), t + 1);
}

TEST_F(Poll, NoTimeLimitWaitsForAKey) {
    for (int16_t timeout : {0, -5}) {
        const uint64_t at = now() + 5000;
        pc.host.type_key(at, scan_a);
        EXPECT_EQ(game_poll(timeout), 0x1E61);
        EXPECT_EQ(now(), at);
    }
}

TEST_F(Poll, AltSSwitchesTheSoundAndReturnsAfterTheBanner) {
    pc.host.type_key(10, scan_s, pc::mod_alt);
    EXPECT_EQ(game_poll(100), 0);  // 100 ticks would be 5.5 s
    EXPECT_EQ(sound_on, 0);
    EXPECT_GE(now(), 1510u);
    EXPECT_LE(now(), 1515u);
}

TEST_F(Poll, EscInAGameStopsIt) {
    pc.host.type_key(10, pc::scan::esc);
    EXPECT_EQ(game_poll(0), 0x011B);
    EXPECT_EQ(abort_flag, 1);
    EXPECT_GE(now(), 1010u);  // the notice stood for a second
    EXPECT_LE(now(), 1012u);
    int white = 0;
    for (int x = 0; x < pc.machine.screen.width(); ++x)
        for (int y = 192; y < 200; ++y) white += pc.machine.screen.get(x, y) == WHITE;
    EXPECT_GT(white, 100);
}

TEST_F(Poll, EscInAMenuAnsweredOtherThanYesCarriesOn) {
    struct Answer {
        const char* name;
        uint8_t scan;
        unsigned mods;
    } answers[] = {{"n", scan_n, pc::mod_none},
                   {"N", scan_n, pc::mod_shift},
                   {"Enter", pc::scan::enter, pc::mod_none},
                   {"ESC", pc::scan::esc, pc::mod_none},
                   {"Alt-S", scan_s, pc::mod_alt},
                   {"Alt-Y", scan_y, pc::mod_alt}};
    for (const Answer& a : answers) {
        const uint64_t t = now();
        pc.host.type_key(t + 10, pc::scan::esc);
        pc.host.type_key(t + 100, a.scan, a.mods);
        EXPECT_EQ(menu_poll(18), 0) << a.name;
        EXPECT_EQ(now(), t + 100) << a.name;  // returns as the prompt closes
        EXPECT_EQ(abort_flag, 0) << a.name;
        EXPECT_EQ(sound_on, 1) << a.name;  // the prompt reads keys itself
    }
}

TEST_F(Poll, EscInAMenuAnsweredYesLeavesForDos) {
    for (unsigned mods : {pc::mod_none, pc::mod_shift}) {
        TestPc run;
        display_init();
        saved_shift_flags = 0x0020;      // NumLock on at start-up
        run.machine.keyboard.flags = 0;  // and off in the game that ran last
        run.host.type_key(10, pc::scan::esc);
        run.host.type_key(200, scan_y, mods);
        int status = -1;
        try {
            menu_poll(0);
        } catch (const pc::ProgramExit& e) {
            status = e.status;
        }
        EXPECT_EQ(status, 0);
        EXPECT_EQ(run.machine.keyboard.flags, 0x0020);
        EXPECT_EQ(run.machine.screen.mode(), pc::ScreenMode::text);
    }
}

TEST_F(Poll, LockedEscInAMenuDoesNothingAndInAGameStillStops) {
    pc.machine.child_lock = true;
    const uint64_t drawn = pc.machine.screen.version();
    pc.host.type_key(10, pc::scan::esc);
    pc.host.type_key(100, scan_y);
    EXPECT_EQ(menu_poll(0), 0);  // no prompt: the ESC is gone at once
    EXPECT_LE(now(), 12u);
    EXPECT_EQ(pc.machine.screen.version(), drawn);
    EXPECT_EQ(menu_poll(0), 0x1579);  // and the Y is a key like any other
    pc.host.type_key(now() + 10, pc::scan::esc);
    EXPECT_EQ(game_poll(0), 0x011B);
    EXPECT_EQ(abort_flag, 1);
}

TEST_F(Poll, PollAnyTellsWhetherAnythingCame) {
    const uint32_t start = pc.machine.ticks();
    EXPECT_EQ(poll_any(), 0);
    EXPECT_EQ(pc.machine.ticks() - start, 2u);
    pc.host.type_key(now() + 20, scan_a);
    EXPECT_EQ(poll_any(), 9);
}

TEST_F(Poll, WithoutAGamePortTheStickGivesNothing) {
    int16_t b = 7, x = 7, y = 7;
    EXPECT_EQ(read_joystick(b, x, y), 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    pc.host.type_key(10, scan_j, pc::mod_alt);
    EXPECT_EQ(game_poll(5), 0);
    EXPECT_EQ(joystick, 1);
    EXPECT_EQ(joy_present, 0);
    EXPECT_EQ(game_poll(1), 0);
    EXPECT_EQ(joy_input, 0);
}

class Stick : public Poll {
   protected:
    Stick() : Poll(true) {}
    // The stick at rest at (128, 128), taken as its centre, as at a game start.
    void calibrate() {
        joystick = 1;
        int16_t b, x, y;
        joy_present = read_joystick(b, x, y);
        joy_centre_x = x;
        joy_centre_y = y;
    }
};

TEST_F(Stick, PositionsAndButtonsBecomeKeys) {
    calibrate();
    ASSERT_EQ(joy_present, 1);
    ASSERT_EQ(joy_centre_x, 128);
    struct Case {
        int x, y;
        bool b1, b2;
        int16_t code;
    } cases[] = {
        {128, 128, false, false, 0},
        {255, 255, false, false, KEY_DOWN},
        {0, 0, false, false, KEY_UP},
        {20, 128, false, false, KEY_LEFT},
        {230, 128, false, false, KEY_RIGHT},
        // A quarter of the centre count either way is still the rest position.
        {96, 128, false, false, 0},
        {95, 128, false, false, KEY_LEFT},
        {160, 128, false, false, 0},
        {161, 128, false, false, KEY_RIGHT},
        {128, 95, false, false, KEY_UP},
        {128, 161, false, false, KEY_DOWN},
        {128, 128, true, false, KEY_ENTER},
        {128, 128, false, true, KEY_SPACE},
        {128, 128, true, true, KEY_ENTER},
        {255, 128, true, false, KEY_RIGHT},
        {128, 0, false, true, KEY_UP},
        {0, 255, true, true, KEY_DOWN},
    };
    for (const Case& c : cases) {
        stick_at(now(), c.x, c.y, c.b1, c.b2);
        EXPECT_EQ(game_poll(1), c.code) << c.x << "," << c.y << " " << c.b1 << c.b2;
        EXPECT_EQ(joy_input, c.code ? 1 : 0);
    }
    // The stick is ignored while the game's setting says no joystick.
    joystick = 0;
    stick_at(now(), 255, 255);
    EXPECT_EQ(game_poll(1), 0);
}

TEST_F(Stick, AKeyWinsOverTheStick) {
    calibrate();
    stick_at(0, 255, 128, true, false);
    pc.host.type_key(30, scan_a);
    EXPECT_EQ(game_poll(18), 0x1E61);
    EXPECT_EQ(joy_input, 0);
}

TEST_F(Stick, WithoutATimeLimitTheStickWaitsForAKey) {
    calibrate();
    stick_at(0, 255, 128);
    pc.host.type_key(400, scan_a);
    EXPECT_EQ(game_poll(0), 0x1E61);
    EXPECT_EQ(now(), 400u);
    // A hot key is served first; then the stick is read.
    pc.host.type_key(600, pc::scan::f1);
    pc.host.type_key(700, pc::scan::space);  // closes the one help page
    EXPECT_EQ(game_poll(0), KEY_RIGHT);
    EXPECT_EQ(joy_input, 1);
    EXPECT_GE(now(), 720u);
}

TEST_F(Stick, AltJRecentresTheStickAndTurnsItOn) {
    stick_at(0, 60, 200);
    pc.host.type_key(10, scan_j, pc::mod_alt);
    EXPECT_EQ(game_poll(5), 0);  // the stick now rests where it is
    EXPECT_EQ(joystick, 1);
    EXPECT_EQ(joy_present, 1);
    EXPECT_EQ(joy_centre_x, 60);
    EXPECT_EQ(joy_centre_y, 200);
    stick_at(now(), 60, 250);
    EXPECT_EQ(game_poll(1), 0);
    stick_at(now(), 60, 251);
    EXPECT_EQ(game_poll(1), KEY_DOWN);
    stick_at(now(), 44, 200);
    EXPECT_EQ(game_poll(1), KEY_LEFT);
}

}  // namespace
