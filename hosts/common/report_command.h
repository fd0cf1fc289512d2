// The commands that look after the players and their report and exit without
// starting the game: --add-player, --remove-player and --report.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "hosts/common/options.h"
#include "hosts/common/report.h"

namespace hosts {

// The report's file name, in the settings place.
inline constexpr const char* report_file_name = "miraboo-report.html";

// Every record in the settings place: its own (name ""), when it has one;
// then each player of the players file, in its order (a player without a
// record yet too); then the players/NAME/ folders of other good names that
// hold a record (played with --player but never added, or removed), by name.
std::vector<PlayerRecord> read_every_record(const std::filesystem::path& place);

// The local date of calendar seconds, in days since 1970-01-01.
int32_t local_day(int64_t calendar_s);

// Whether the command line asks for one of the commands.
bool wants_player_commands(const Options& o);

// Runs the commands the command line asks for in the settings place (the
// current directory): --add-player, then --remove-player, then --report
// (today: the date of --clock, else of real_now_s). The report goes to
// --report=FILE, or to report_file_name here, which open_report is then
// asked to show (false: it could not, and the file's place is said instead).
// Says what it did on stdout and what went wrong on stderr; returns the exit
// status, 0 or 2 when a file could not be written.
int run_player_commands(const Options& o, int64_t real_now_s,
                        const std::function<bool(const std::string& path)>& open_report);

}  // namespace hosts
