/*
 * Carries out the player and report commands and gathers the records they need. A run changes the
 * players list first and only then builds the report, so the page shows the list as those changes
 * left it. The records are read afresh, turned into one HTML string together with the local day,
 * and written out in one go. A step that fails ends the run with status 2, and the later steps are
 * skipped.
 */
#include "hosts/common/report_command.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "hosts/common/players.h"
#include "hosts/common/practice_record.h"
#include "hosts/common/whole_file.h"

namespace hosts {

namespace fs = std::filesystem;

std::vector<PlayerRecord> read_every_record(const fs::path& place) {
    std::vector<PlayerRecord> records;
    std::error_code ec;
    const fs::path own = place / practice_record_name;
    if (fs::exists(own, ec)) records.push_back({"", read_record_file(own)});
    const std::vector<std::string> listed = read_players_file(place / players_file_name);
    for (const std::string& name : listed)
        records.push_back(
            {name, read_record_file(place / player_folder(name) / practice_record_name)});
    std::vector<std::string> others;
    // With ec passed in, a players folder that can't be opened gives an empty loop instead of an
    // exception, so the report still covers the records found so far.
    for (const fs::directory_entry& entry :
         fs::directory_iterator(place / players_folder_name, ec)) {
        const std::string name = entry.path().filename().string();
        // Skips names that player_name_fault objects to, and players already added from the list,
        // who would otherwise appear twice.
        if (!player_name_fault(name).empty() ||
            std::find(listed.begin(), listed.end(), name) != listed.end())
            continue;
        if (fs::exists(entry.path() / practice_record_name, ec)) others.push_back(name);
    }
    // Directory iteration has no promised order; sorting keeps these players in the same place
    // from one report to the next.
    std::sort(others.begin(), others.end());
    for (const std::string& name : others)
        records.push_back(
            {name, read_record_file(place / player_folder(name) / practice_record_name)});
    return records;
}

int32_t local_day(int64_t calendar_s) {
    const std::time_t t = static_cast<std::time_t>(calendar_s);
    std::tm tm{};
    // Without a local time this falls back to the UTC day: 172799 s / 86400 gives day 1,
    // 1970-01-02.
    if (!localtime_r(&t, &tm)) return static_cast<int32_t>(calendar_s / 86400);
    return days_from_date(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

bool wants_player_commands(const Options& o) {
    return o.report || !o.add_player.empty() || !o.remove_player.empty();
}

namespace {

// Writes text to path; empty, or why not.
std::string write_file(const std::string& path, const std::string& text) {
    if (write_whole_file(path, text)) return {};
    return "cannot write the report " + path + ": " + std::strerror(errno);
}

}  // namespace

int run_player_commands(const Options& o, int64_t real_now_s,
                        const std::function<bool(const std::string& path)>& open_report) {
    const fs::path list = players_file_name;
    // Adding comes before removing, and an empty name means the option was not given. The first
    // failure returns at once, so no report is made after it.
    for (const auto& [name, add] : {std::pair{o.add_player, true}, {o.remove_player, false}}) {
        if (name.empty()) continue;
        bool ok = false;
        const std::string said = add ? add_player(list, name, &ok) : remove_player(list, name, &ok);
        std::fprintf(ok ? stdout : stderr, "miraboo: %s\n", said.c_str());
        if (!ok) return 2;
    }
    if (!o.report) return 0;
    const int32_t today = local_day(o.clock_s ? *o.clock_s : real_now_s);
    const std::string html = practice_report_html(read_every_record("."), today);
    std::error_code ec;
    const std::string path =
        o.report_file.empty() ? fs::absolute(report_file_name, ec).string() : o.report_file;
    const std::string trouble = write_file(path, html);
    if (!trouble.empty()) {
        std::fprintf(stderr, "miraboo: %s\n", trouble.c_str());
        return 2;
    }
    // A report sent to a named file is not shown; open_report is asked only about the default
    // file, by its absolute path.
    if (!o.report_file.empty()) return 0;
    if (open_report(path))
        std::printf("miraboo: the report %s is opening in the web browser\n", path.c_str());
    else
        std::printf("miraboo: the report is in %s\n", path.c_str());
    return 0;
}

}  // namespace hosts
