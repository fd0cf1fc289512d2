#include "hosts/common/options.h"

#include <algorithm>
#include <string_view>

#include "hosts/common/adapter_names.h"
#include "hosts/common/decimal.h"
#include "hosts/common/excerpt.h"
#include "hosts/common/limits.h"
#include "hosts/common/players.h"

namespace hosts {

namespace {

const char usage[] =
    "Usage: miraboo [OPTION]...\n"
    "MIRABOO " MIRABOO_VERSION
    ", an arithmetic and reasoning game for small children, on a simulated PC.\n"
    "\n"
    "  --machine=ega|cga|mcga|tandy|hercules|none\n"
    "                   the display adapter the game finds (default ega: EGA/VGA class).\n"
    "                   hercules is detected as a Hercules card, which the game cannot\n"
    "                   use, so it stops with its graphics error; none has no graphics.\n"
    "  --headless       no window and no sound device; a virtual clock that passes\n"
    "                   every wait at once (runs are repeatable)\n"
    "  --keys=SCRIPT    keys to type, tokens separated by spaces:\n"
    "                     a single character (typed as on a US keyboard: capitals and\n"
    "                     shifted symbols with Shift), space enter esc backspace tab,\n"
    "                     up down left right, f1..f10, alt-a..alt-z, kp0..kp9 (keypad),\n"
    "                     key:SS[+shift][+ctrl][+alt][+grey][=CC] (any key by its hex\n"
    "                     scan code SS, =CC the character a keyboard layout gave it),\n"
    "                     held:none or held:lshift+rshift+ctrl+alt (modifiers held),\n"
    "                     stick:X,Y (axis counts 0..255, 128 centre), button1-down,\n"
    "                     button1-up, button2-down, button2-up, close (the window);\n"
    "                     +MS: the next key MS ms after the previous one;\n"
    "                     @MS: the next key at MS ms after the start.\n"
    "                   Without a timing token a key follows the previous one after\n"
    "                   50 ms; the first comes at 0 ms. Names are case-insensitive.\n"
    "                   The title screen empties the keyboard buffer once it is\n"
    "                   drawn, so begin a script with a pause, e.g. '@100 space'.\n"
    "  --until=MS       end the run at MS ms (exit status 124, like timeout(1)).\n"
    "                   Without it a headless run ends 10000 ms after its last\n"
    "                   scripted key, or at its last shot if that is later (also\n"
    "                   status 124).\n"
    "  --shot=MS:FILE   at MS ms write the screen to FILE as PNG, one pixel per\n"
    "                   device pixel (640x200 or 320x200) in the colours the adapter\n"
    "                   shows; in text mode (no graphics open) 640x200, its 80x25\n"
    "                   characters in 8x8 cells.\n"
    "                   Repeatable. A shot that cannot be written ends the run with\n"
    "                   status 3.\n"
    "  --clock=SECONDS  the calendar time at start, in seconds since 1970\n"
    "                   (default: the real time)\n"
    "  --sound-log=FILE write one line per speaker change: \"MS HZ\" (HZ 0 = off),\n"
    "                   MS in machine time on every host\n"
    "  --record=FILE    desktop: write the session to FILE as a replay file (the\n"
    "                   machine's options and every input at its machine time)\n"
    "  --replay=FILE    run the session of a replay file again: its machine, clock\n"
    "                   and inputs, ending where it ended (with --headless: exactly)\n"
    "  --joystick       fit a game port with a centred stick (the desktop uses a\n"
    "                   game controller for it when one is found)\n"
    "  --mute           desktop: no sound output\n"
    "  --fullscreen     desktop: start in full screen\n"
    "  --scale=N        desktop: window of N pixels for each of the 640 screen\n"
    "                   columns, N times 640x480 (1..16; default: fit)\n"
    "  --user-data      keep the settings file in the user's data folder,\n"
    "                   $XDG_DATA_HOME/miraboo (default ~/.local/share/miraboo),\n"
    "                   made when missing, instead of the current directory\n"
    "                   (the desktop menu entry starts the game so)\n"
    "  --no-record      keep no practice record (miraboo-record.csv beside the\n"
    "                   settings file: each problem of each game, the answers tried)\n"
    "  --player=NAME    play as NAME: the settings file and the practice record are\n"
    "                   kept in players/NAME/ beside the settings file (made when\n"
    "                   missing). A name is 1 to 20 letters, digits, spaces or\n"
    "                   hyphens, not starting or ending with a space.\n"
    "  --add-player=NAME, --remove-player=NAME\n"
    "                   add NAME to, or take it out of, the list of players (the\n"
    "                   file players.txt beside the settings file, one name a line)\n"
    "                   and exit; a removed player's folder stays\n"
    "  --report         write the parents' report of every player's practice,\n"
    "                   miraboo-report.html beside the settings file, open it in\n"
    "                   the web browser and exit\n"
    "  --report=FILE    write the report to FILE and exit\n"
    "  --help           show this text and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "Exit status: 0 after the exit prompt's Y, 1 when graphics cannot start,\n"
    "2 for a bad command line, a sound log or replay file that cannot be created\n"
    "or written, a replay file that cannot be read, or a report or players file\n"
    "that cannot be written; 3 when a shot cannot be written, 124 at the end of a\n"
    "timed run.\n";

// A whole decimal number of at most 15 digits, or nullopt.
std::optional<uint64_t> number(std::string_view s) {
    return hosts::parse_decimal(s, 15);
}

// A machine time of at most max_machine_ms, or nullopt.
std::optional<uint64_t> machine_ms(std::string_view s) {
    const std::optional<uint64_t> ms = number(s);
    return ms && *ms <= max_machine_ms ? ms : std::nullopt;
}

}  // namespace

const char* usage_text() {
    return usage;
}

const char* version_text() {
    return "miraboo " MIRABOO_VERSION "\n";
}

ParseResult parse_options(int argc, const char* const* argv) {
    ParseResult r;
    Options& o = r.options;
    auto fail = [&r](std::string message) {
        r.error = std::move(message);
        return r;
    };

    const std::string latest =
        ", a whole number up to " + std::to_string(max_machine_ms) + " (about 115 days)";
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view name = arg, value;
        bool has_value = false;
        if (size_t eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            has_value = true;
        }
        const std::string shown(name);

        // Switches take no value.
        bool* flag = nullptr;
        if (name == "--headless") flag = &o.headless;
        if (name == "--joystick") flag = &o.joystick;
        if (name == "--mute") flag = &o.mute;
        if (name == "--fullscreen") flag = &o.fullscreen;
        if (name == "--help") flag = &o.help;
        if (name == "--version") flag = &o.version;
        if (name == "--user-data") flag = &o.user_data;
        if (name == "--no-record") flag = &o.no_record;
        if (flag) {
            if (has_value) return fail("option " + shown + " takes no value");
            *flag = true;
            continue;
        }

        if (name == "--report") {
            if (has_value && value.empty()) return fail("option --report=FILE needs a file name");
            o.report = true;
            o.report_file = std::string(value);
            continue;
        }
        if (name == "--player" || name == "--add-player" || name == "--remove-player") {
            if (!has_value) return fail("option " + shown + " needs a value: " + shown + "=NAME");
            const std::string fault = player_name_fault(value);
            if (!fault.empty()) return fail(bad_player_name_message(name, value, fault));
            (name == "--player"       ? o.player
             : name == "--add-player" ? o.add_player
                                      : o.remove_player) = std::string(value);
            continue;
        }

        const bool known = name == "--machine" || name == "--keys" || name == "--until" ||
                           name == "--shot" || name == "--clock" || name == "--sound-log" ||
                           name == "--scale" || name == "--record" || name == "--replay";
        if (!known) return fail("unknown option " + excerpt(arg));
        if (!has_value) return fail("option " + shown + " needs a value: " + shown + "=...");

        if (name == "--machine") {
            std::optional<pc::Adapter> a = hosts::adapter_named(value);
            if (!a)
                return fail("bad --machine value " + excerpt(value) +
                            " (expected ega, cga, mcga, tandy, hercules or none)");
            o.adapter = *a;
        } else if (name == "--keys") {
            std::string error;
            if (!hosts::parse_key_script(value, &o.keys, &error)) return fail(error);
        } else if (name == "--until") {
            std::optional<uint64_t> ms = machine_ms(value);
            if (!ms)
                return fail("bad --until value " + excerpt(value) + " (expected milliseconds" +
                            latest + ")");
            o.until_ms = *ms;
        } else if (name == "--shot") {
            size_t colon = value.find(':');
            std::optional<uint64_t> ms;
            if (colon != std::string_view::npos) ms = machine_ms(value.substr(0, colon));
            if (!ms || colon + 1 >= value.size())
                return fail("bad --shot value " + excerpt(value) + " (expected MS:FILE, MS" +
                            latest + ")");
            o.shots.push_back({*ms, std::string(value.substr(colon + 1))});
        } else if (name == "--clock") {
            std::optional<uint64_t> s = number(value);
            if (!s)
                return fail("bad --clock value " + excerpt(value) +
                            " (expected seconds since 1970, a whole number)");
            o.clock_s = static_cast<int64_t>(*s);
        } else if (name == "--sound-log") {
            if (value.empty()) return fail("option --sound-log needs a file name");
            o.sound_log = std::string(value);
        } else if (name == "--record" || name == "--replay") {
            if (value.empty()) return fail("option " + shown + " needs a file name");
            (name == "--record" ? o.record : o.replay) = std::string(value);
        } else if (name == "--scale") {
            std::optional<uint64_t> n = number(value);
            if (!n || *n < 1 || *n > 16)
                return fail("bad --scale value " + excerpt(value) +
                            " (expected a whole number from 1 to 16)");
            o.scale = static_cast<int>(*n);
        }
    }
    if (!o.replay.empty()) {
        // The replay file sets the machine and its inputs.
        for (const char* given : {"--machine", "--clock", "--joystick", "--keys", "--record"})
            for (int i = 1; i < argc; ++i) {
                std::string_view arg = argv[i];
                if (arg == given || arg.starts_with(std::string(given) + "="))
                    return fail(std::string("option ") + given +
                                " cannot go with --replay, whose file sets it");
            }
    }
    return r;
}

uint64_t headless_end_ms(const Options& o) {
    if (o.until_ms) return *o.until_ms;
    uint64_t end = default_run_tail_ms;
    for (const hosts::Input& k : o.keys) end = std::max(end, k.at_ms + default_run_tail_ms);
    for (const Shot& s : o.shots) end = std::max(end, s.at_ms);
    return end;
}

}  // namespace hosts
