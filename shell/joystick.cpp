// Stick A of the game port, read by timing its one-shot axis bits.
#include "platform/bios.h"
#include "platform/timing.h"
#include "shell/input.h"

namespace {

constexpr uint16_t game_port = 0x201;
constexpr uint16_t game_adapter_bit = 0x1000;  // in the equipment word

// Starts the axis timers and counts the reads while the axis bit stays set.
int16_t time_axis(uint8_t bit) {
    platform::port_out(game_port, 0);
    int16_t count = 0;
    while ((platform::port_in(game_port) & bit) && count < 255) ++count;
    return count;
}

}  // namespace

int16_t read_joystick(int16_t& buttons, int16_t& x, int16_t& y) {
    buttons = 0;
    x = 0;
    y = 0;
    if (!(platform::bios_equipment() & game_adapter_bit)) return 0;

    // Nothing may interrupt the counting, the pause between the axes included.
    platform::disable_interrupts();
    x = time_axis(0x01);
    platform::delay_ms(20);
    y = time_axis(0x02);
    uint8_t state = platform::port_in(game_port);
    if (!(state & 0x20)) buttons = 2;
    if (!(state & 0x10)) buttons = 1;  // button 1 wins when both are down
    platform::enable_interrupts();
    return 1;
}
