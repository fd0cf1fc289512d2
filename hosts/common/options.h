// The command line of the miraboo executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hosts/common/key_script.h"
#include "pc/gfx/graphics.h"

namespace hosts {

struct Shot {
    uint64_t at_ms;
    std::string path;
    bool operator==(const Shot&) const = default;
};

struct Options {
    pc::Adapter adapter = pc::Adapter::ega;
    bool headless = false;
    std::vector<hosts::Input> keys;  // --keys
    std::optional<uint64_t> until_ms;
    std::vector<Shot> shots;
    std::optional<int64_t> clock_s;  // none: the real time at start
    std::string sound_log;           // empty: none
    std::string record;              // replay file to write; empty: none
    std::string replay;              // replay file to run; empty: none
    bool joystick = false;
    bool mute = false;
    bool fullscreen = false;
    int scale = 0;  // 0: fit the desktop
    bool help = false;
    bool version = false;
    bool user_data = false;  // keep the settings in the user's data folder
    bool no_record = false;  // keep no practice record
    // --lock: the child lock (a lock input at 0 ms; the window full screen and
    // not to be closed) until Shift+Ctrl+Esc lifts it.
    bool lock = false;

    // --report: write the parents' report and exit; into --report=FILE, or
    // (report_file empty) beside the settings file, then opened.
    bool report = false;
    std::string report_file;
    // --player=NAME: the player whose folder keeps the settings; empty: none.
    std::string player;
    // --add-player=NAME, --remove-player=NAME: the players file's edits.
    std::string add_player, remove_player;

    bool operator==(const Options&) const = default;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
    bool ok() const { return error.empty(); }
};

ParseResult parse_options(int argc, const char* const* argv);

// The --help text, written from the option table (option_help.h).
const char* usage_text();

// The --version line, "miraboo " and the version, with its newline.
const char* version_text();

// How long a headless run without --until goes on after its last scripted key.
constexpr uint64_t default_run_tail_ms = 10000;

// When a headless run ends: --until, else default_run_tail_ms after the last
// key (and never before the last shot).
uint64_t headless_end_ms(const Options& o);

}  // namespace hosts
