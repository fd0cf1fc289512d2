// Stick A of the game port: both axes read as counts by timing their one-shot
// bits, with the pause between them, and the two buttons.
#include <gtest/gtest.h>

#include <cstdint>

#include "shell/input.h"
#include "support/test_pc.h"
#include "toolkit/display.h"

using testing_support::TestPc;

namespace {

pc::MachineConfig with_port() {
    pc::MachineConfig c;
    c.game_port = true;
    return c;
}

class Joystick : public testing::Test {
   protected:
    Joystick() : pc(with_port()) { display_init(); }
    uint64_t now() { return pc.machine.now_ms(); }
    TestPc pc;
};

TEST_F(Joystick, ReadsAxisCountsAndButtons) {
    struct Case {
        int x, y;
        bool b1, b2;
        int16_t buttons;
    } cases[] = {{128, 128, false, false, 0}, {0, 0, false, false, 0},  {255, 255, false, false, 0},
                 {37, 200, true, false, 1},   {90, 12, false, true, 2}, {5, 250, true, true, 1}};
    for (const Case& c : cases) {
        pc.machine.game_port.x = static_cast<uint8_t>(c.x);
        pc.machine.game_port.y = static_cast<uint8_t>(c.y);
        pc.machine.game_port.button1 = c.b1;
        pc.machine.game_port.button2 = c.b2;
        int16_t b, x, y;
        const uint64_t t = now();
        EXPECT_EQ(read_joystick(b, x, y), 1);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(b, c.buttons);
        EXPECT_EQ(now(), t + 20);  // the pause between the two axes
    }
}

}  // namespace
