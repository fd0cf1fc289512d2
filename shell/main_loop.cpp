/*
 * Runs the program as an endless cycle: menus until one names a game, its settings, the game, the
 * praise, then the menus again. current_game steers the cycle, while the local choice keeps the
 * sign that tells settings_sync to load or store. start_up must come first, because leave_to_dos
 * puts back the keyboard flags saved there. A game reports a stop through abort_flag, which is
 * cleared again before the next round.
 */
#include "shell/main_loop.h"

#include <cstdlib>

#include "platform/bios.h"
#include "platform/console.h"
#include "platform/players.h"
#include "platform/practice.h"
#include "shell/games.h"
#include "shell/input.h"
#include "shell/picture_menu.h"
#include "shell/practice_options.h"
#include "shell/settings.h"
#include "shell/text_menu.h"
#include "shell/title.h"
#include "shell/who_is_playing.h"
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
        // XOR flips the bit, so this may run only while NumLock is on; otherwise switching off
        // would switch it on.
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
    // Taken before the first set_numlock call, so that leaving restores the player's own NumLock
    // state.
    saved_shift_flags = platform::peek_word(bios_data_segment, shift_flags_offset);
    outline_only = 0;
    operation = 1;
    joystick = 0;
    eq_format = 0;
    top_number = 0;
    // Closing the window leaves as the exit prompt's "Y" does.
    platform::on_quit([] { leave_to_dos(); });
}

GameEntry game_table[4] = {
    {1, equation_game},
    {1, construction_game},
    {0, depot_game},
    {0, patterns_game},
};
void (*praise_entry)(int16_t) = praise_screen;

void miraboo_main() {
    start_up();
    // The host offers players: the one chosen plays (the host enters their folder).
    if (!platform::players_offered().empty())
        platform::choose_player(static_cast<size_t>(who_is_playing(platform::players_offered())));
    current_game = title_screen();
    int16_t choice = current_game;
    for (;;) {
        // The menus, until one of them names a game.
        while (current_game > 6) {
            set_numlock(0);
            abort_flag = 0;
            // A 7 skips the picture menu and goes straight to the text menu below.
            if (current_game == 8) choice = picture_menu();
            current_game = static_cast<int16_t>(std::abs(choice));
            abort_flag = 0;
            if (current_game == 7) {
                choice = text_menu();
                current_game = static_cast<int16_t>(std::abs(choice));
                abort_flag = 0;
            }
        }
        // Filled in before settings_sync, so that a negative choice does not store the unchosen 0.
        if (top_number == 0) top_number = 9;
        settings_sync(choice);
        if (joystick) {
            // The stick's place now is its rest place for the game.
            int16_t buttons, x, y;
            joy_present = read_joystick(buttons, x, y);
            joy_centre_x = x;
            joy_centre_y = y;
        }
        box(0, 0, 319, 199, BLACK, 1, 0);
        // The menu loop ends on any value up to 6, but the table has only four entries.
        if (current_game >= 1 && current_game <= 4) {
            const GameEntry& game = game_table[current_game - 1];
            set_numlock(game.numlock);
            platform::practice_session_start(current_game, practice_options());
            game.play();
            platform::practice_session_end(abort_flag ? platform::PracticeEnd::esc
                                                      : platform::PracticeEnd::praise);
        }
        current_game = static_cast<int16_t>(std::abs(choice));  // a game may have used it
        // abort_flag must still hold the game's outcome here, so it is cleared only afterwards.
        if (current_game != 3 && !abort_flag) praise_entry(current_game);
        // 8 re-enters the menu loop at the picture menu.
        current_game = 8;
        abort_flag = 0;
    }
}
