// The executable's players and its parents' report, run as a parent runs them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "hosts/common/record_reader.h"
#include "support/in_temp_dir.h"
#include "support/miraboo_run.h"
#include "support/practice_csv.h"

namespace {

namespace fs = std::filesystem;

using Outcome = testing_support::MirabooRun;

// Runs the executable in dir with TZ=UTC and no display; args go to the shell
// as written, env (variable settings for env(1)) before the program.
Outcome run(const fs::path& dir, const std::string& args, const std::string& env = "") {
    // The two display variables are cleared before env is applied, so a report opens no browser
    // unless the caller passes DISPLAY again in env. TZ=UTC keeps times in the report independent
    // of the machine's zone.
    Outcome r =
        testing_support::run_miraboo(dir, args, "env -u DISPLAY -u WAYLAND_DISPLAY TZ=UTC " + env);
    // The captured output goes, so that what is left in dir was made by the program itself; the
    // test of bad names relies on this when it expects an empty folder.
    fs::remove(dir / "out.txt");
    fs::remove(dir / "err.txt");
    return r;
}

// EQUATION from the picture menu at 08:00 UTC, digits keyed one after the
// other for 18 s, until the run ends during the game.
std::string equation_keys() {
    // Each +300 counts from the key before it, so the digits 0 to 9, six times over, end at 1000 +
    // 60 * 300 = 19000 ms, well before --until=30000 stops the run.
    std::string keys = "@1000 space";
    for (int i = 0; i < 60; ++i) keys += " +300 " + std::to_string(i % 10);
    return "--headless --clock=1800000000 --until=30000 --keys='" + keys + "'";
}

// The steps build on each other in one folder: adding writes players.txt, playing fills Anna's
// folder, the report reads both, and removing comes last.
TEST(AppReport, APlayersGameIsRecordedInTheirFolderAndReported) {
    testing_support::InTempDir dir;
    const fs::path here = dir.path();
    Outcome added = run(here, "--add-player=Anna");
    EXPECT_EQ(added.status, 0) << added.err;
    EXPECT_NE(added.out.find("added Anna"), std::string::npos) << added.out;
    EXPECT_EQ(testing_support::read_whole_file(here / "players.txt"), "Anna\n");

    const Outcome played = run(here, "--player=Anna " + equation_keys());
    EXPECT_EQ(played.status, 124) << played.err;
    const fs::path folder = here / "players" / "Anna";
    EXPECT_TRUE(fs::exists(folder / "miraboo.dat"));
    EXPECT_FALSE(fs::exists(here / "miraboo.dat"));
    EXPECT_FALSE(fs::exists(here / "miraboo-record.csv"));
    const hosts::RecordRead record = hosts::read_record_file(folder / "miraboo-record.csv");
    EXPECT_EQ(record.damaged, 0u);
    // An assertion that stops the test, since the loop below would pass without checking anything
    // on an empty record.
    ASSERT_GE(record.lines.size(), 3u);
    size_t problems = 0;
    for (const hosts::RecordLine& line : record.lines) {
        EXPECT_EQ(line.player, "Anna");
        // The comparison adds 1 for a problem line and 0 for any other; the total is looked up in
        // the report below, so the test needs no fixed number of problems.
        problems += line.event == hosts::RecordEvent::problem;
    }
    EXPECT_GT(problems, 0u);

    const Outcome reported = run(here, "--report=report.html --clock=1800000000");
    EXPECT_EQ(reported.status, 0) << reported.err;
    EXPECT_EQ(reported.out, "");  // --report=FILE opens nothing
    const std::string html = testing_support::read_whole_file(here / "report.html");
    EXPECT_NE(html.find("<h1>Anna</h1>"), std::string::npos);
    EXPECT_NE(html.find("<b>" + std::to_string(problems) + "</b><span>problems"),
              std::string::npos);
    // 1800000000 s is 20833 whole days and 28800 s, which is 08:00 in UTC.
    EXPECT_NE(html.find("EQUATION, Friday 15 January 2027 at 08:00"), std::string::npos);
    // --until cut the run off in the middle of the game, and the report has to say so.
    EXPECT_NE(html.find("the program was closed"), std::string::npos);
    EXPECT_FALSE(fs::exists(here / "miraboo.dat"));  // no game was started
    EXPECT_FALSE(fs::exists(here / "miraboo-report.html"));

    const Outcome removed = run(here, "--remove-player=Anna");
    EXPECT_EQ(removed.status, 0) << removed.err;
    EXPECT_EQ(testing_support::read_whole_file(here / "players.txt"), "");
    // Removing a player takes the name off the list but leaves the recorded practice on disk.
    EXPECT_TRUE(fs::exists(folder / "miraboo-record.csv"));
}

TEST(AppReport, WithoutADisplayTheReportIsWrittenAndItsPlaceSaid) {
    testing_support::InTempDir dir;
    const Outcome r = run(dir.path(), "--report");
    EXPECT_EQ(r.status, 0) << r.err;
    const fs::path report = dir.path() / "miraboo-report.html";
    EXPECT_NE(r.out.find("the report is in " + report.string()), std::string::npos) << r.out;
    EXPECT_NE(testing_support::read_whole_file(report).find("No practice recorded yet."),
              std::string::npos);
}

TEST(AppReport, WithADisplayTheReportIsOpenedByXdgOpenWithoutAShell) {
    testing_support::InTempDir dir;
    // A folder whose name a shell would split and expand, and a stand-in
    // xdg-open there that notes the arguments it was given.
    const fs::path here = dir.path() / "a b;$(x)";
    fs::create_directories(here / "bin");
    {
        // The inner block closes the stream, so the script is fully written before it is made
        // executable and run.
        std::ofstream script(here / "bin" / "xdg-open");
        // The arguments go to opened.tmp first and are then renamed, so the wait below can't find
        // a half-written file under the final name.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/opened.tmp\"\n"
                  "mv \"$(dirname \"$0\")/opened.tmp\" \"$(dirname \"$0\")/opened\"\n";
    }
    fs::permissions(here / "bin" / "xdg-open", fs::perms::owner_all);
    const Outcome r = run(here, "--report", "DISPLAY=:99 PATH=\"$PWD/bin:$PATH\"");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("opening in the web browser"), std::string::npos) << r.out;
    const fs::path opened = here / "bin" / "opened";
    // The program may return before the opener has finished, so the test polls for its file, and
    // gives up after 30 s instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(opened) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The leading 1 is the argument count: the path arrived whole, neither split at its space nor
    // expanded.
    EXPECT_EQ(testing_support::read_whole_file(opened),
              "1\n" + (here / "miraboo-report.html").string() + "\n");
}

TEST(AppReport, BadPlayerNamesAreRefusedWithStatus2AndNothingMade) {
    testing_support::InTempDir dir;
    // In turn: a path upwards, a slash inside, a leading space, an empty name and one of 21
    // letters.
    for (const char* args : {"--player=../x", "--player='a/b'", "--add-player=' x'",
                             "--remove-player=", "--player=abcdefghijklmnopqrstu --report"}) {
        const Outcome r = run(dir.path(), args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find("name '"), std::string::npos) << args << ": " << r.err;
        EXPECT_TRUE(fs::is_empty(dir.path())) << args;
    }
}

TEST(AppReport, PlayersLiveInTheUserDataFolderAndFilesStayWhereTheyWereNamed) {
    testing_support::InTempDir dir;
    const fs::path here = dir.path();
    const std::string data = "XDG_DATA_HOME='" + (here / "data").string() + "'";
    // --shot names a relative path, which is taken from the folder the run started in even though
    // --user-data moves the player's files elsewhere.
    const Outcome played = run(
        here, "--user-data --player='Jean-Luc' --headless --until=3000 --shot=2500:a.png", data);
    EXPECT_EQ(played.status, 124) << played.err;
    EXPECT_TRUE(fs::is_directory(here / "data" / "miraboo" / "players" / "Jean-Luc"));
    EXPECT_TRUE(fs::exists(here / "a.png"));
    // Adding and reporting go in one command, and the new name is already in that report. The
    // player's folder exists from the run before, which doesn't prevent the adding.
    const Outcome added = run(here, "--user-data --add-player='Jean-Luc' --report=r.html", data);
    EXPECT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(testing_support::read_whole_file(here / "data" / "miraboo" / "players.txt"),
              "Jean-Luc\n");
    EXPECT_NE(testing_support::read_whole_file(here / "r.html").find("<h1>Jean-Luc</h1>"),
              std::string::npos);
}

}  // namespace
