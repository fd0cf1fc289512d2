#include "shell/main_loop.h"

#include "platform/bios.h"
#include "platform/console.h"
#include "shell/settings.h"
#include "toolkit/canvas.h"
#include "toolkit/lettering.h"

int16_t current_game = 0;
uint16_t saved_shift_flags = 0;

namespace {
constexpr uint16_t bios_data_segment = 0x0040, shift_flags_offset = 0x0017;
constexpr uint16_t num_lock_bit = 0x20;
}  // namespace

void set_numlock(int16_t on) {
    uint16_t flags = platform::peek_word(bios_data_segment, shift_flags_offset);
    if (on) {
        platform::poke_word(bios_data_segment, shift_flags_offset, flags | num_lock_bit);
    } else if (platform::bios_shift_status() & num_lock_bit) {
        platform::poke_word(bios_data_segment, shift_flags_offset, flags ^ num_lock_bit);
    }
}

void leave_to_dos() {
    platform::poke_word(bios_data_segment, shift_flags_offset, saved_shift_flags);
    display_close();
    platform::exit_program(0);
}

void start_up() {
    display_init();
    saved_shift_flags = platform::peek_word(bios_data_segment, shift_flags_offset);
    outline_only = 0;
    operation = 1;
    joystick = 0;
    eq_format = 0;
    top_number = 0;
    // Closing the window leaves as the exit prompt's "Y" does.
    platform::on_quit([] { leave_to_dos(); });
}

void miraboo_main() {
    start_up();
    box(0, 0, 319, 199, BLACK, 1, 0);
    // Until the menus are in: ESC followed by Y leaves, any other key is ignored.
    for (;;) {
        uint16_t key = platform::bios_read_key();
        if ((key & 0xFF) != 27) continue;
        uint16_t answer = platform::bios_read_key();
        if ((answer & 0xFF) == 'y' || (answer & 0xFF) == 'Y') leave_to_dos();
    }
}
