#include "pc/game_port.h"

namespace pc {

void GamePort::write() {
    ++uses_;
    reads_since_write_ = 0;
}

uint8_t GamePort::read() {
    ++uses_;
    if (!present) return 0xFF;
    int n = reads_since_write_;
    if (reads_since_write_ < (1 << 20)) ++reads_since_write_;
    uint8_t v = 0xF0;  // stick B's bits and axes idle high, buttons released
    if (n < x) v |= 0x01;
    if (n < y) v |= 0x02;
    if (button1) v &= static_cast<uint8_t>(~0x10);
    if (button2) v &= static_cast<uint8_t>(~0x20);
    return v;
}

}  // namespace pc
