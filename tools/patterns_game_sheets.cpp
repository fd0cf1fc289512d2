// The PATTERNS game's sheets: a game at each difficulty played right to its
// end by the tests' player, the screen kept as the 2nd, 6th and 13th
// questions begin (1, 5 and 12 answered).
#include <cstdio>
#include <string>

#include "patterns/patterns_game.h"
#include "pc/host.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "support/pattern_player.h"
#include "toolkit/lettering.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"
#include "tools/sheet_machine.h"
#include "tools/sheets.h"

namespace {

using testing_support::PatternPlayer;
using testing_support::Press;
using testing_support::Question;

// Plays one whole game on a machine of its own and returns false if a shot failed or the game was
// cut off. The settings below are globals that outlive the machine, so each game sets them afresh
// instead of inheriting the last one's.
bool game_on(pc::Adapter adapter, int16_t difficulty, const std::string& outdir) {
    SheetMachine machine(adapter);
    random_seed(42);
    sound_on = 1;
    operation = difficulty;
    joystick = 0;
    joy_present = 0;
    abort_flag = 0;
    current_game = 4;
    outline_only = 0;
    // 4 * 3600 * 1000 is 14,400,000 ms, four hours on the host's clock: a bound for a game that
    // never finishes.
    machine.host.set_end_ms(4 * 3600 * 1000);
    bool ok = true;
    PatternPlayer player(machine.host);
    player.start(nullptr, [&](const Question& q, int keys) {
        // keys == 0 limits the shot to the moment before any key of that question.
        if (keys == 0 && (q.answered == 1 || q.answered == 5 || q.answered == 12))
            ok = machine.shot(outdir + "/patterns-game-" + sheet_adapter_name(adapter) +
                              "-difficulty" + std::to_string(difficulty) + "-answered" +
                              std::to_string(q.answered) + ".png") &&
                 ok;
        return Press{0, false};
    });
    // patterns_game returns normally when the game is played out; a ProgramExit means it was cut
    // off, which fails this game only, as the caller still runs the others.
    try {
        patterns_game();
    } catch (const pc::ProgramExit& e) {
        std::fprintf(stderr, "contact_sheet: PATTERNS at difficulty %d did not end (status %d)\n",
                     difficulty, e.status);
        return false;
    }
    return ok;
}

}  // namespace

bool write_patterns_game_sheets(const std::string& outdir) {
    bool ok = true;
    for (pc::Adapter adapter : {pc::Adapter::ega, pc::Adapter::cga, pc::Adapter::tandy})
        for (int16_t difficulty : {2, 3, 4, 5}) ok = game_on(adapter, difficulty, outdir) && ok;
    return ok;
}
