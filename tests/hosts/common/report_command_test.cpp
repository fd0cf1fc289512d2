// The players' commands: whose records the report reads, and --add-player,
// --remove-player and --report as the command line gives them.
#include "hosts/common/report_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/common/players.h"
#include "support/in_temp_dir.h"
#include "support/practice_csv.h"

namespace {

namespace fs = std::filesystem;

// A record of one EQUATION problem, and a damaged line when asked.
void write_record(const fs::path& folder, const std::string& player, bool damaged = false) {
    // Makes the parent folders too and does not mind one that exists, so it serves both "." and a
    // player's folder.
    fs::create_directories(folder);
    std::ofstream out(folder / "miraboo-record.csv", std::ios::binary);
    out << "time,player,game,event,operation,joystick,eq_format,top_number,problem,answers,"
           "first_try_right,seconds,how_ended\r\n"
        << "2027-01-15 10:00:10," << player << ",EQUATION,problem,2,0,1,10,3 + 4 = ?,7,1,2.2,\r\n";
    // Stops after the game, with 3 of the 13 fields, so the reader counts it as damaged.
    if (damaged) out << "2027-01-15 10:00:20," << player << ",EQUATION\r\n";
}

std::vector<std::string> names_of(const std::vector<hosts::PlayerRecord>& records) {
    std::vector<std::string> names;
    for (const hosts::PlayerRecord& r : records) names.push_back(r.name);
    return names;
}

// Puts a program name first, as in argv, since the parser expects the options after it. The vector
// is taken by value, so the pointers stay valid for the whole call. A parse error is reported, but
// the options are still returned.
hosts::Options parsed(std::vector<const char*> args) {
    args.insert(args.begin(), "miraboo");
    const hosts::ParseResult r = hosts::parse_options(static_cast<int>(args.size()), args.data());
    EXPECT_TRUE(r.ok()) << r.error;
    return r.options;
}

TEST(ReportCommand, ReadsThePlacesRecordThenTheListedPlayersThenTheOthers) {
    testing_support::InTempDir dir;
    write_record(".", "", true);
    { std::ofstream(hosts::players_file_name) << "Zoë\nbad/line\nAnna\nBen\n"; }
    write_record(hosts::player_folder("Anna"), "Anna");
    write_record(hosts::player_folder("Zoë"), "Zoë");
    write_record(hosts::player_folder("Tom"), "Tom");     // played, never listed
    write_record(hosts::player_folder("Al"), "Al");       // removed from the list
    write_record("players/a.b", "a.b");                   // no player's name
    fs::create_directories(hosts::player_folder("Eve"));  // no record
    const std::vector<hosts::PlayerRecord> records = hosts::read_every_record(".");
    // The place's own record comes first under an empty name, then the listed players in the order
    // of the file, then the rest by name: Al before Tom, although Tom's was written first.
    // "bad/line" and "a.b" are dropped as names, and Eve is neither listed nor has a record. Ben
    // is listed, so he is kept without one.
    EXPECT_EQ(names_of(records), (std::vector<std::string>{"", "Zoë", "Anna", "Ben", "Al", "Tom"}));
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[0].record.damaged, 1u);
    EXPECT_EQ(records[1].record.lines.at(0).player, "Zoë");
    EXPECT_TRUE(records[3].record.lines.empty());  // Ben has not played yet
}

TEST(ReportCommand, WithoutPlayersOrRecordsThereIsNothingToRead) {
    testing_support::InTempDir dir;
    EXPECT_TRUE(hosts::read_every_record(".").empty());
}

TEST(ReportCommand, AddRemoveAndReportAsTheCommandLineSays) {
    testing_support::InTempDir dir;
    std::vector<std::string> opened;
    // Stands in for the browser: it notes the path and says that opening failed. The --report call
    // below still returns 0, so a report that was written but not opened is no error.
    const auto open = [&opened](const std::string& path) {
        opened.push_back(path);
        return false;
    };
    EXPECT_FALSE(hosts::wants_player_commands(parsed({"--player=Anna"})));
    EXPECT_EQ(hosts::run_player_commands(parsed({"--add-player=Anna"}), 0, open), 0);
    EXPECT_EQ(hosts::run_player_commands(parsed({"--add-player=Zoë"}), 0, open), 0);
    EXPECT_EQ(testing_support::read_whole_file(hosts::players_file_name), "Anna\nZoë\n");
    // Both changes are made by one command. Anna goes and Ben is added at the end, which leaves
    // Zoë first.
    EXPECT_EQ(
        hosts::run_player_commands(parsed({"--remove-player=Anna", "--add-player=Ben"}), 0, open),
        0);
    EXPECT_EQ(testing_support::read_whole_file(hosts::players_file_name), "Zoë\nBen\n");
    EXPECT_TRUE(opened.empty());

    write_record(hosts::player_folder("Zoë"), "Zoë");
    // --report=FILE writes FILE only; today is the date of --clock.
    const hosts::Options to_file = parsed({"--report=out.html", "--clock=1800020000"});
    ASSERT_TRUE(hosts::wants_player_commands(to_file));
    EXPECT_EQ(hosts::run_player_commands(to_file, 0, open), 0);
    const std::string html = testing_support::read_whole_file("out.html");
    EXPECT_NE(html.find("<h1>Zoë</h1>"), std::string::npos);
    EXPECT_NE(html.find("<h1>Ben</h1>"), std::string::npos);
    EXPECT_NE(html.find("Friday 15 January 2027</p>"), std::string::npos);
    // Only Zoë has a record, with one problem in it. Ben still gets his heading above.
    EXPECT_NE(html.find("<b>1</b><span>problems"), std::string::npos);
    EXPECT_FALSE(fs::exists(hosts::report_file_name));
    EXPECT_TRUE(opened.empty());

    // --report writes the settings place's report and asks for it to be opened.
    EXPECT_EQ(hosts::run_player_commands(parsed({"--report"}), 1800000000, open), 0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(fs::path(opened[0]), fs::absolute(hosts::report_file_name));
    // The whole page can be compared because 1800000000 and 1800020000 are less than six hours
    // apart and fall on the same UTC date, 15 January 2027.
    EXPECT_EQ(testing_support::read_whole_file(hosts::report_file_name), html);

    // A report that cannot be written: status 2.
    fs::create_directory("in-the-way.html");
    EXPECT_EQ(hosts::run_player_commands(parsed({"--report=in-the-way.html"}), 0, open), 2);
}

TEST(ReportCommand, TodayIsTheLocalDate) {
    const char* tz = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    const std::string kept = tz ? tz : "";
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the new TZ. Without it, a conversion to local time may go on
    // using the old zone.
    tzset();
    EXPECT_EQ(hosts::local_day(1800000000), hosts::days_from_date(2027, 1, 15));
    // 172799 is the last second of 2 January 1970, so the day is rounded down to 1.
    EXPECT_EQ(hosts::local_day(86400 * 2 - 1), 1);
    setenv("TZ", "Asia/Tokyo", 1);  // 1800000000 is 17:00 there
    tzset();
    EXPECT_EQ(hosts::local_day(1800000000 - 8 * 3600), hosts::days_from_date(2027, 1, 15));
    // Seven hours after 17:00 is midnight in Tokyo, so the date is already the 16th. In UTC it is
    // still 15:00 on the 15th, so a day counted in UTC would fail here.
    EXPECT_EQ(hosts::local_day(1800000000 + 7 * 3600), hosts::days_from_date(2027, 1, 16));
    // An unset TZ and an empty one mean different things, so an unset one is removed again and not
    // set to "". The checks above use EXPECT, which carries on after a failure, so the zone is put
    // back for later tests in this process.
    if (tz)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
