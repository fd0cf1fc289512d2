// BIOS services and hardware of the PC: video BIOS and the Tandy graphics
// extension (INT 10h), memory, the keyboard BIOS (INT 16h), the timer
// (INT 1Ah), the equipment word (INT 11h) and I/O ports.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pc/regs.h"

namespace platform {

using Regs = pc::Regs;

// INT 10h: AH = DDh goes to the Tandy graphics extension (when the ROM has
// one), AH = 02h, 09h, 0Dh are the video BIOS text calls on its screen.
void int10(Regs& regs);
// Bytes the extension's DD15h writes for a rectangle.
size_t ext_image_size(int x1, int y1, int x2, int y2);

uint8_t peek_byte(uint16_t segment, uint16_t offset);
uint16_t peek_word(uint16_t segment, uint16_t offset);
void poke_word(uint16_t segment, uint16_t offset, uint16_t value);

// INT 16h. Function 0: waits for a key and takes it. Function 1: whether a key
// is waiting (its word in *word, not taken). Function 2: the shift status byte.
uint16_t bios_read_key();
bool bios_key_waiting(uint16_t* word = nullptr);
uint8_t bios_shift_status();

// INT 1Ah function 0: timer ticks (about 18.2 a second) counted from start-up;
// never wraps at midnight.
uint32_t bios_ticks();
// INT 11h.
uint16_t bios_equipment();

void port_out(uint16_t port, uint8_t value);
uint8_t port_in(uint16_t port);
void disable_interrupts();
void enable_interrupts();

}  // namespace platform
