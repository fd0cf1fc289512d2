// The game port at I/O port 0x201 with stick A: a write starts the four
// one-shot timers; an axis bit then reads 1 for as many reads as the stick's
// count (0..255), then 0. Buttons read 0 while held.
#pragma once

#include <cstdint>

namespace pc {

class GamePort {
   public:
    bool present = false;  // equipment word bit 12
    // Stick A as the host last reported it: axis counts 0..255 (centre about 128),
    // and the two buttons.
    uint8_t x = 128, y = 128;
    bool button1 = false, button2 = false;

    void write();    // OUT 0x201
    uint8_t read();  // IN 0x201 (0xFF when no port is fitted)
    // How many reads and writes the program made.
    uint64_t uses() const { return uses_; }

   private:
    int reads_since_write_ = 1 << 20;
    uint64_t uses_ = 0;
};

}  // namespace pc
