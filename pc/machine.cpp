/*
 * Ties the simulated parts together: start-up settings are handed to the adapter, keyboard and
 * game port, and the host's milliseconds become BIOS ticks and calendar time. Clock reads and
 * memory writes also feed the counters by which a host judges whether a polling program is doing
 * anything.
 */
#include "pc/machine.h"

namespace pc {

uint32_t ticks_at_ms(uint64_t ms) {
    // ticks = ms * 1193182 / 65536 / 1000, exactly, in 64 bits.
    return static_cast<uint32_t>(ms * 1193182ULL / 65536000ULL);
}

static MachineConfig with_defaults(MachineConfig c) {
    bool tandy = c.adapter == Adapter::tandy;
    // Negative means not set, so a ROM byte given explicitly wins over the adapter's default.
    if (c.model_byte < 0) c.model_byte = tandy ? 0xFF : 0xFC;
    if (c.fc00_byte < 0) c.fc00_byte = tandy ? 0x21 : 0x00;
    return c;
}

Machine::Machine(const MachineConfig& config, Host& host)
    : graphics(screen, config.adapter),
      tandy(screen),
      speaker(host),
      config_(with_defaults(config)),
      host_(host) {
    tandy.answers = config_.adapter == Adapter::tandy && config_.extension_answers;
    game_port.present = config_.game_port;
    keyboard.flags = config_.shift_flags;
}

uint32_t Machine::ticks() {
    ++time_reads_;
    const uint32_t t = ticks_at_ms(host_.now_ms());
    // Only a changed tick counts as activity; a first read at tick 0 does not, since
    // last_ticks_read_ starts at 0.
    if (t != last_ticks_read_) {
        last_ticks_read_ = t;
        ++acts_;
    }
    return t;
}

int64_t Machine::calendar_s() {
    ++time_reads_;
    ++acts_;
    return config_.calendar_start_s + static_cast<int64_t>(now_ms() / 1000);
}

uint8_t Machine::peek(uint16_t segment, uint16_t offset) const {
    // Comparing linear addresses lets different segment and offset pairs reach the same byte:
    // 0040:0017 and 0000:0417 both give 0x417.
    uint32_t linear = (static_cast<uint32_t>(segment) << 4) + offset;
    switch (linear) {
        case 0x417:
            return static_cast<uint8_t>(keyboard.flags & 0xFF);
        case 0x418:
            return static_cast<uint8_t>(keyboard.flags >> 8);
        case 0xFFFFE:
            return static_cast<uint8_t>(config_.model_byte);
        case 0xFC000:
            return static_cast<uint8_t>(config_.fc00_byte);
        default:
            return 0;
    }
}

void Machine::poke(uint16_t segment, uint16_t offset, uint8_t value) {
    ++acts_;
    uint32_t linear = (static_cast<uint32_t>(segment) << 4) + offset;
    // Only the addressed half of the flag word is replaced; the other half is kept.
    if (linear == 0x417) keyboard.flags = static_cast<uint16_t>((keyboard.flags & 0xFF00) | value);
    if (linear == 0x418)
        keyboard.flags = static_cast<uint16_t>((keyboard.flags & 0x00FF) | (value << 8));
}

uint16_t Machine::equipment() const {
    uint16_t word = 0x0021;                 // a diskette drive, 80-column colour display
    if (game_port.present) word |= 0x1000;  // fitted at start, or a controller found later
    return word;
}

void Machine::quit() {
    // The handler may leave by throwing; if it returns, the throw below still ends the program, as
    // noreturn requires.
    if (quit_handler) quit_handler();
    throw ProgramExit{0};
}

}  // namespace pc
