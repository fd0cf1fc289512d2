/*
 * Holds the option and exit status tables and lays them out as the --help text. The parser asks
 * is_option_name() whether a name exists, while usage_from_table() walks the same tables, joins
 * headings that share a paragraph and passes each paragraph through wrap_text(). Names, help and
 * layout therefore come from one place, and the order of the entries is the order of the output.
 */
#include "hosts/common/option_help.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace hosts {

namespace {

// The order matters: an entry with null help must stand directly before the entry whose paragraph
// it shares. A switch has an empty value, not a null one, because option_heading() reads its first
// character. A new name also needs its own branch in parse_options, since this table only settles
// whether a name is known.
const OptionHelp options[] = {
    {"--machine", "ega|cga|mcga|tandy|hercules|none",
     "The display adapter the game finds (default ega: EGA/VGA class). hercules is detected as "
     "a Hercules card, which the game cannot use, so it stops with its graphics error and "
     "status 1; none has no graphics hardware.",
     "--machine=cga"},
    {"--headless", "",
     "No window and no sound device; a virtual clock passes every wait at once, so a run with "
     "the same options replays exactly.",
     "--headless"},
    {"--keys", "SCRIPT",
     "Keys to type, tokens separated by spaces: a single character (typed as on a US keyboard: "
     "capitals and shifted symbols with Shift), space enter esc backspace tab, up down left "
     "right, f1..f10, alt-a..alt-z, kp0..kp9 (keypad), key:SS[+shift][+ctrl][+alt][+grey][=CC] "
     "(any key by its hex scan code SS, =CC the character a keyboard layout gave it), held:none "
     "or held:lshift+rshift+ctrl+alt (modifiers held), stick:X,Y (axis counts 0..255, 128 "
     "centre), button1-down, button1-up, button2-down, button2-up, close (the window); +MS: the "
     "next key MS ms after the previous one; @MS: the next key at MS ms after the start. Without "
     "a timing token a key follows the previous one after 50 ms; the first comes at 0 ms. Names "
     "are case-insensitive. The title screen empties the keyboard buffer once it is drawn, so "
     "begin a script with a pause, e.g. '@100 space'.",
     "--keys=@100 space"},
    {"--until", "MS",
     "End the run at MS ms (exit status 124, like timeout(1)). Without it a headless run ends "
     "10000 ms after its last scripted key, or at its last shot if that is later (also status "
     "124).",
     "--until=2500"},
    {"--shot", "MS:FILE",
     "At MS ms write the screen to FILE as PNG, one pixel per device pixel (640x200 or 320x200) "
     "in the colours the adapter shows; in text mode (no graphics open) 640x200, its 80x25 "
     "characters in 8x8 cells. Repeatable. A shot that cannot be written ends the run with "
     "status 3.",
     "--shot=2000:menu.png"},
    {"--clock", "SECONDS",
     "The calendar time at start, in seconds since 1970 (default: the real time); it fixes the "
     "random seed.",
     "--clock=1700000000"},
    {"--sound-log", "FILE",
     "Write one line per speaker change: \"MS HZ\" (HZ 0 = off), MS in machine time on every "
     "host. A log that cannot be created or written gives status 2.",
     "--sound-log=sound.log"},
    {"--record", "FILE",
     "Desktop: write the session to FILE as a replay file (the machine's options and every "
     "input at its machine time). A file that cannot be created gives status 2.",
     "--record=session.txt"},
    {"--replay", "FILE",
     "Run the session of a replay file again: its machine, clock and inputs, ending where it "
     "ended (with --headless: exactly); --machine, --clock, --joystick, --keys, --record and "
     "--lock cannot go with it. A replay file that cannot be read gives status 2.",
     "--replay=session.txt"},
    {"--joystick", "",
     "Fit a game port with a centred stick (the desktop uses a game controller for it when one "
     "is found).",
     "--joystick"},
    {"--mute", "", "Desktop: no sound output.", "--mute"},
    {"--fullscreen", "", "Desktop: start in full screen.", "--fullscreen"},
    {"--scale", "N",
     "Desktop: a window of N pixels for each of the 640 screen columns, N times 640x480 (1..16; "
     "default: fit the desktop).",
     "--scale=2"},
    {"--user-data", "",
     "Keep the settings file in the user's data folder, $XDG_DATA_HOME/miraboo (default "
     "~/.local/share/miraboo), made when missing, instead of the current directory (the desktop "
     "menu entry starts the game so).",
     "--user-data"},
    {"--no-record", "",
     "Keep no practice record (miraboo-record.csv beside the settings file: each problem of "
     "each game, the answers tried).",
     "--no-record"},
    {"--lock", "",
     "Lock the game for a child: the window starts in full screen, Esc in a menu and Alt-M "
     "in the picture menu do nothing, F11 and Alt+Enter do nothing, closing the window is "
     "refused. Shift+Ctrl+Esc lifts the lock until the program ends.",
     "--lock"},
    {"--player", "NAME",
     "Play as NAME: the settings file and the practice record are kept in players/NAME/ beside "
     "the settings file (made when missing). A name is 1 to 20 letters, digits, spaces or "
     "hyphens, not starting or ending with a space.",
     "--player=Anna"},
    {"--add-player", "NAME", nullptr, "--add-player=Anna"},
    {"--remove-player", "NAME",
     "Add NAME to, or take it out of, the list of players (the file players.txt beside the "
     "settings file, one name a line) and exit; a removed player's folder stays. A players file "
     "that cannot be written gives status 2.",
     "--remove-player=Anna"},
    {"--report", "",
     "Write the parents' report of every player's practice, miraboo-report.html beside the "
     "settings file, open it in the web browser and exit.",
     "--report"},
    {"--report", "FILE",
     "Write the report to FILE and exit. A report that cannot be written gives status 2.",
     "--report=report.html"},
    {"--help", "", "List the options and exit.", "--help"},
    {"--version", "", "Print the version and exit.", "--version"},
};

// Status 0 has to stay first, because usage_from_table() puts a semicolon before every other
// status. Each meaning is a fragment that reads on from its number and has no full stop, which is
// added once after the last.
const ExitStatusHelp statuses[] = {
    {0, "after the exit prompt's Y, or when the window is closed"},
    {1,
     "when graphics cannot start, when the window cannot open (no display), or when the "
     "display goes away while the game runs"},
    {2,
     "for a bad command line, a sound log or replay file that cannot be created or written, a "
     "replay file that cannot be read, or a report or players file that cannot be written"},
    {3, "when a shot cannot be written"},
    {124, "at the end of a timed run (--until, or a headless run's end)"},
};

constexpr size_t usage_width_columns = 79;
// The column where help text starts. It leaves 60 of the 79 columns for the text, and a heading
// beside its help must fit in front of it with two leading spaces and at least one space after it.
constexpr size_t help_column = 19;

}  // namespace

// The span points into a static array, so a caller may keep it for the whole run.
std::span<const OptionHelp> option_table() {
    return options;
}

// The whole name must match, with the same case: neither "--key" nor "--Keys" is known. A name
// listed twice, such as --report, simply matches its first entry.
bool is_option_name(std::string_view name) {
    return std::any_of(std::begin(options), std::end(options),
                       [name](const OptionHelp& o) { return name == o.name; });
}

std::span<const ExitStatusHelp> exit_status_table() {
    return statuses;
}

// "--shot" with "MS:FILE" gives "--shot=MS:FILE", while a switch gives its bare name.
std::string option_heading(const OptionHelp& option) {
    std::string heading = option.name;
    if (*option.value) heading += std::string("=") + option.value;
    return heading;
}

// Greedy filling: each word goes on the current line if it fits, otherwise that line is closed and
// the word starts the next one. Widths are counted in bytes, so the text should be plain ASCII for
// the columns to come out right. With no words in the text, the result is just the first line's
// start.
std::string wrap_text(std::string_view first, std::string_view text, size_t width_columns,
                      std::string_view indent) {
    std::string out, line(first);
    bool fresh = true;  // nothing but the line's start on it yet
    size_t at = 0;
    while (at < text.size()) {
        // When no space is left, find() gives npos and the minimum turns that into the end of the
        // text; the step past it below then ends the loop.
        const size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        at = end + 1;
        // Leading, trailing and repeated spaces yield empty words; skipping them collapses each
        // run of spaces into one.
        if (word.empty()) continue;
        // The 1 is the space before the word. At a width of 79, a line of 70 takes a word of 8 (70
        // + 1 + 8 = 79), but a word of 9 moves to the next line. A fresh line takes its word
        // whatever the length, so an overlong word cannot cause a run of empty lines.
        if (!fresh && line.size() + 1 + word.size() > width_columns) {
            out += line + "\n";
            line = std::string(indent);
            fresh = true;
        }
        // No space is added after the line's start, so first and indent must bring their own
        // spacing.
        if (!fresh) line += ' ';
        line += word;
        fresh = false;
    }
    return out + line;
}

std::string usage_from_table(std::string_view version) {
    const std::string about = "MIRABOO " + std::string(version) +
                              ", an arithmetic and reasoning game for small children, on a "
                              "simulated PC.";
    std::string out =
        "Usage: miraboo [OPTION]...\n" + wrap_text("", about, usage_width_columns, "") + "\n\n";
    const std::string indent(help_column, ' ');
    std::string heading;
    for (const OptionHelp& option : options) {
        // The heading gathers names until an entry with help comes: --add-player=NAME waits here
        // and is printed together with --remove-player=NAME. The last entry of the table therefore
        // needs a help text, or its heading would never be written.
        heading += (heading.empty() ? "" : ", ") + option_heading(option);
        if (!option.help) continue;
        std::string first = "  " + heading;
        heading.clear();
        // Measured with its two leading spaces and one space after it. "--sound-log=FILE" makes 18
        // + 1 = 19 and just fits beside its help; a longer heading gets a line of its own, with
        // the help starting below it at the same column.
        if (first.size() + 1 <= help_column) {
            first.resize(help_column, ' ');
        } else {
            out += first + "\n";
            first = indent;
        }
        out += wrap_text(first, option.help, usage_width_columns, indent) + "\n";
    }
    std::string exits = "Exit status:";
    for (const ExitStatusHelp& s : statuses)
        exits += (s.status ? "; " : " ") + std::to_string(s.status) + " " + s.meaning;
    // The statuses run on as one sentence, so they are wrapped as a single paragraph from the left
    // edge.
    return out + "\n" + wrap_text("", exits + ".", usage_width_columns, "") + "\n";
}

}  // namespace hosts
