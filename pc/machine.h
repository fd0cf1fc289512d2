// One simulated PC: its adapter, screen, graphics library or Tandy extension,
// BIOS keyboard, timer, game port and speaker, all driven by a Host.
#pragma once

#include <cstdint>
#include <functional>

#include "pc/game_port.h"
#include "pc/gfx/graphics.h"
#include "pc/host.h"
#include "pc/keyboard.h"
#include "pc/screen.h"
#include "pc/speaker.h"
#include "pc/tandy/tandy_bios.h"

namespace pc {

struct MachineConfig {
    Adapter adapter = Adapter::ega;
    // ROM bytes at F000:FFFE and FC00:0000. By default those of the adapter:
    // a Tandy 1000 has 0xFF and 0x21, other machines 0xFC (an AT) and 0x00.
    int model_byte = -1;
    int fc00_byte = -1;
    // A Tandy whose extension answers the presence query.
    bool extension_answers = true;
    bool game_port = false;
    int64_t calendar_start_s = 0;   // the calendar time at start-up
    uint16_t shift_flags = 0x0020;  // the BIOS flag word at start-up (NumLock on)
};

// Timer ticks per second: 1193182 / 65536.
uint32_t ticks_at_ms(uint64_t ms);

class Machine {
   public:
    Machine(const MachineConfig& config, Host& host);

    const MachineConfig& config() const { return config_; }
    Host& host() { return host_; }

    Screen screen;
    gfx::Graphics graphics;
    TandyBios tandy;
    Keyboard keyboard;
    GamePort game_port;
    Speaker speaker;

    // Memory the program reads and writes: the flag word at 0040:0017 and the
    // ROM bytes at F000:FFFE and FC00:0000. Other addresses read 0, writes are ignored.
    uint8_t peek(uint16_t segment, uint16_t offset) const;
    void poke(uint16_t segment, uint16_t offset, uint8_t value);

    // The clock: milliseconds and BIOS ticks since start-up (never wraps), calendar seconds.
    uint64_t now_ms() { return host_.now_ms(); }
    uint32_t ticks();
    int64_t calendar_s();
    void delay_ms(uint32_t ms) { host_.sleep_until_ms(host_.now_ms() + ms); }

    // Changes whenever the program did something besides finding no key
    // waiting and reading a tick count it had read before: it drew, sounded,
    // took a key, used the game port, read the calendar, wrote memory, or saw
    // the tick count change. (Its sleeps the host's clock notes itself.) While
    // it stays put, a poll loop can see nothing new until the next tick or
    // the next input, which lets a host pass that time in one step.
    uint64_t activity() const {
        return screen.version() + speaker.changes() + keyboard.taken() + game_port.uses() + acts_;
    }

    // Counts the program's looks at the clock: every read of the tick count
    // or the calendar, changed or not. While it stays put, the program cannot
    // tell how much time passes: only an input can change what it does next.
    uint64_t time_reads() const { return time_reads_; }

    // The equipment word (INT 11h); bit 12 set when a game port is fitted.
    uint16_t equipment() const;

    // What closing the window does: the program's quit handler if it set one
    // (it leaves as its exit prompt would), else ProgramExit{0}.
    std::function<void()> quit_handler;
    [[noreturn]] void quit();

    // The child lock of the host (--lock): while set, the menus offer no way
    // out of the program. Only inputs set it, through the machine clock, so a
    // replay of a locked session runs the same.
    bool child_lock = false;

   private:
    MachineConfig config_;
    Host& host_;
    uint32_t last_ticks_read_ = 0;
    uint64_t acts_ = 0;  // the part of activity() the parts above do not count
    uint64_t time_reads_ = 0;
};

}  // namespace pc
