/*
 * Turns BIOS-style calls into calls on the attached machine, which is looked up again by each call
 * that needs it. Words are built from two byte accesses, and both key functions run the host's
 * idle() while no key is ready.
 */
#include "platform/bios.h"

#include "pc/machine.h"
#include "platform/attach.h"

namespace platform {

void int10(Regs& regs) {
    machine().tandy.int10(regs);
}

size_t ext_image_size(int x1, int y1, int x2, int y2) {
    return pc::TandyBios::image_size(x1, y1, x2, y2);
}

uint8_t peek_byte(uint16_t segment, uint16_t offset) {
    return machine().peek(segment, offset);
}

uint16_t peek_word(uint16_t segment, uint16_t offset) {
    // The offset wraps inside the segment: at 0xFFFF the high byte comes from offset 0. Bytes
    // 0x34, 0x12 read as 0x1234.
    return static_cast<uint16_t>(peek_byte(segment, offset) |
                                 (peek_byte(segment, static_cast<uint16_t>(offset + 1)) << 8));
}

void poke_word(uint16_t segment, uint16_t offset, uint16_t value) {
    machine().poke(segment, offset, static_cast<uint8_t>(value & 0xFF));
    machine().poke(segment, static_cast<uint16_t>(offset + 1), static_cast<uint8_t>(value >> 8));
}

uint16_t bios_read_key() {
    pc::Machine& m = machine();
    while (!m.keyboard.available()) m.host().idle();
    return m.keyboard.take();
}

bool bios_key_waiting(uint16_t* word) {
    pc::Machine& m = machine();
    // One idle() before the second check gives the host a turn even when the caller just spins on
    // this function, as the input poll does.
    if (!m.keyboard.available()) m.host().idle();
    if (!m.keyboard.available()) return false;
    if (word) *word = m.keyboard.peek();
    return true;
}

uint8_t bios_shift_status() {
    return static_cast<uint8_t>(machine().keyboard.flags & 0xFF);
}

uint32_t bios_ticks() {
    return machine().ticks();
}

uint16_t bios_equipment() {
    return machine().equipment();
}

void port_out(uint16_t port, uint8_t) {
    // The value is dropped: the write itself is the signal to the game port.
    if (port == 0x201) machine().game_port.write();
}

uint8_t port_in(uint16_t port) {
    return port == 0x201 ? machine().game_port.read() : 0xFF;
}

// Nothing interrupts the simulated PC, so there is nothing to hold off.
void disable_interrupts() {}
void enable_interrupts() {}

}  // namespace platform
