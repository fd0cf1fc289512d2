// The practice record: its CSV lines, the header written once, lines appended
// whole (also by a writer killed at any moment, and by two writers at once),
// an unwritable record said once while the game goes on; and the executable
// keeping it: a FREIGHT DEPOT session's problems and answers, a killed
// session's record read back whole, and runs with and without the record
// alike in every screen and sound.
#include "hosts/common/practice_record.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "hosts/common/record_reader.h"
#include "support/in_temp_dir.h"
#include "support/practice_csv.h"

namespace {

namespace fs = std::filesystem;
using platform::PracticeEnd;
using platform::PracticeOptions;
using testing_support::CsvRow;
using testing_support::InTempDir;
using testing_support::parse_csv;
using testing_support::practice_columns;
using testing_support::read_whole_file;

constexpr int64_t clock_s = 1800000000;  // 2027-01-15 08:00:00 UTC

void use_utc() {
    setenv("TZ", "UTC", 1);
    tzset();
}

// The rows of the record at path; fails the test when it does not parse.
std::vector<CsvRow> rows_of(const fs::path& path) {
    const auto rows = parse_csv(read_whole_file(path));
    EXPECT_TRUE(rows) << "the record does not parse:\n" << read_whole_file(path);
    return rows ? *rows : std::vector<CsvRow>{};
}

TEST(PracticeCsv, FieldsAreQuotedOnlyWhenTheyMustBeAndReadBackTheSame) {
    const struct {
        CsvRow fields;
        std::string line;
    } cases[] = {
        {{"a", "b c", ""}, "a,b c,\r\n"},
        {{"job ADD: 3 + 4 = ?"}, "job ADD: 3 + 4 = ?\r\n"},
        {{"x,y", "z"}, "\"x,y\",z\r\n"},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\"\r\n"},
        {{"two\nlines", "cr\r"}, "\"two\nlines\",\"cr\r\"\r\n"},
        {{"", ""}, ",\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hosts::csv_line(c.fields), c.line);
        const auto back = parse_csv(c.line);
        ASSERT_TRUE(back) << c.line;
        EXPECT_EQ(*back, std::vector<CsvRow>{c.fields}) << c.line;
    }
    const auto header = parse_csv(hosts::practice_record_header());
    ASSERT_TRUE(header);
    EXPECT_EQ(*header, std::vector<CsvRow>{practice_columns()});
}

// A record on a clock the test moves.
struct Recorder {
    explicit Recorder(const std::string& path, const std::string& player = "")
        : record(path, player, clock_s, [this] { return now_ms; }) {}
    uint64_t now_ms = 0;
    hosts::PracticeRecord record;
};

CsvRow row(const char* time, const char* game, const char* event, const PracticeOptions& o,
           const char* problem = "", const char* answers = "", const char* first = "",
           const char* seconds = "", const char* how = "") {
    return {time,
            "",
            game,
            event,
            std::to_string(o.operation),
            std::to_string(o.joystick),
            std::to_string(o.eq_format),
            std::to_string(o.top_number),
            problem,
            answers,
            first,
            seconds,
            how};
}

TEST(PracticeRecord, EachEventBecomesItsLineStampedFromTheMachinesCalendar) {
    use_utc();
    InTempDir dir;
    const PracticeOptions eq{2, 0, 1, 9}, later{2, 0, 1, 10};
    {
        Recorder r("miraboo-record.csv");
        r.now_ms = 3500;
        r.record.session_start(1, eq);
        r.now_ms = 61000;
        r.record.problem_shown("3 + ? = 7", later);
        r.now_ms = 63000;
        r.record.answer_tried("5", false);
        r.record.answer_tried("5", false);
        r.now_ms = 65240;  // 4.24 s after it was shown
        r.record.answer_tried("4", true);
        r.record.answer_tried("9", false);  // no problem open: nothing
        r.now_ms = 70000;
        r.record.problem_shown("9 - 4 = ?", later);
        r.now_ms = 71960;  // 1.96 s
        r.record.answer_tried("5", true);
        r.now_ms = 3600000;
        r.record.session_end(PracticeEnd::praise);
    }
    const auto rows = rows_of("miraboo-record.csv");
    const std::vector<CsvRow> expected = {
        practice_columns(),
        row("2027-01-15 08:00:03", "EQUATION", "start", eq),
        row("2027-01-15 08:01:01", "EQUATION", "problem", later, "3 + ? = 7", "5 5 4", "0", "4.2"),
        row("2027-01-15 08:01:10", "EQUATION", "problem", later, "9 - 4 = ?", "5", "1", "2.0"),
        row("2027-01-15 09:00:00", "EQUATION", "end", eq, "", "", "", "", "praise"),
    };
    EXPECT_EQ(rows, expected);
}

TEST(PracticeRecord, OpenProblemsAndSessionsEndAsTheyAreLeft) {
    use_utc();
    const PracticeOptions o{4, 1, 0, 12};
    using Script = void (*)(hosts::PracticeRecord&);
    const struct {
        const char* what;
        Script script;
        std::vector<CsvRow> rows;
    } cases[] = {
        {"ESC during a problem",
         [](hosts::PracticeRecord& r) {
             r.session_start(3, {4, 1, 0, 12});
             r.problem_shown("job ORDER: crate 2 of 7 2", {4, 1, 0, 12});
             r.answer_tried("7", false);
             r.session_end(PracticeEnd::esc);
         },
         {row("2027-01-15 08:00:00", "FREIGHT DEPOT", "start", o),
          row("2027-01-15 08:00:00", "FREIGHT DEPOT", "problem", o, "job ORDER: crate 2 of 7 2",
              "7", "0", ""),
          row("2027-01-15 08:00:00", "FREIGHT DEPOT", "end", o, "", "", "", "", "esc")}},
        {"a problem that gives way to the next unanswered",
         [](hosts::PracticeRecord& r) {
             r.session_start(4, {4, 1, 0, 12});
             r.problem_shown("difficulty 4 level 2 row 1: ABAB?", {4, 1, 0, 12});
             r.problem_shown("difficulty 4 level 2 row 2: AAB?", {4, 1, 0, 12});
             r.answer_tried("2", true);
             r.session_end(PracticeEnd::praise);
         },
         {row("2027-01-15 08:00:00", "PATTERNS", "start", o),
          row("2027-01-15 08:00:00", "PATTERNS", "problem", o, "difficulty 4 level 2 row 1: ABAB?",
              "", "0", ""),
          row("2027-01-15 08:00:00", "PATTERNS", "problem", o, "difficulty 4 level 2 row 2: AAB?",
              "2", "1", "0.0"),
          row("2027-01-15 08:00:00", "PATTERNS", "end", o, "", "", "", "", "praise")}},
        {"the program ending in a problem",
         [](hosts::PracticeRecord& r) {
             r.session_start(2, {4, 1, 0, 12});
             r.problem_shown("scene 4: 3 + ? = 7", {4, 1, 0, 12});
             r.finish();
             r.finish();  // a second end finds no session open
         },
         {row("2027-01-15 08:00:00", "CONSTRUCT", "start", o),
          row("2027-01-15 08:00:00", "CONSTRUCT", "problem", o, "scene 4: 3 + ? = 7", "", "0", ""),
          row("2027-01-15 08:00:00", "CONSTRUCT", "end", o, "", "", "", "", "left")}},
        {"a program ending in the menus",
         [](hosts::PracticeRecord& r) {
             r.session_start(1, {4, 1, 0, 12});
             r.session_end(PracticeEnd::esc);
             r.problem_shown("1 + 1 = ?", {4, 1, 0, 12});  // outside a session: nothing
             r.finish();
         },
         {row("2027-01-15 08:00:00", "EQUATION", "start", o),
          row("2027-01-15 08:00:00", "EQUATION", "end", o, "", "", "", "", "esc")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InTempDir dir;
        {
            Recorder r("record.csv");
            c.script(r.record);
        }
        std::vector<CsvRow> expected = c.rows;
        expected.insert(expected.begin(), practice_columns());
        EXPECT_EQ(rows_of("record.csv"), expected);
    }
}

TEST(PracticeRecord, TheHeaderComesOnceAndLaterRunsAppend) {
    use_utc();
    InTempDir dir;
    { std::ofstream("empty.csv"); }
    for (const char* path : {"new.csv", "empty.csv"}) {
        SCOPED_TRACE(path);
        for (int run = 0; run < 2; ++run) {
            Recorder r(path, "Ana, \"the\" first");
            r.record.session_start(1, {});
            r.record.session_end(PracticeEnd::esc);
        }
        const auto rows = rows_of(path);
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[0], practice_columns());
        for (size_t i = 1; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i][1], "Ana, \"the\" first");
            EXPECT_EQ(rows[i][3], i % 2 ? "start" : "end");
        }
    }
    // Nothing to say: no file.
    { Recorder r("untouched.csv"); }
    EXPECT_FALSE(fs::exists("untouched.csv"));
}

// The size of a file, 0 while there is none.
uintmax_t size_of(const fs::path& path) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

// Writes sessions without end until killed.
[[noreturn]] void write_for_ever(const std::string& path, const std::string& player) {
    hosts::PracticeRecord r(path, player, clock_s, [] { return uint64_t{0}; });
    for (;;) {
        r.session_start(1, {2, 0, 0, 9});
        r.problem_shown("3 + 4 = ?", {2, 0, 0, 9});
        r.answer_tried("7", true);
        r.session_end(PracticeEnd::praise);
    }
}

TEST(PracticeRecord, WritersKilledAtAnyMomentLeaveWholeLinesNeverMixed) {
    InTempDir dir;
    // Players' names the record must quote.
    const std::string players[2] = {"Ana, \"one\"", "Bo\r\ntwo"};
    pid_t pids[2];
    for (int i = 0; i < 2; ++i) {
        pids[i] = fork();
        ASSERT_GE(pids[i], 0);
        if (pids[i] == 0) write_for_ever("shared.csv", players[i]);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (size_of("shared.csv") < 400'000 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    for (pid_t pid : pids) {
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
    }
    // Each line goes in one write on a file opened to append, so no two
    // writers' lines ever mix; only the line a writer was writing when it was
    // killed may be cut (the kernel may stop a write part way for a kill), and
    // the reader skips what that cut spoils: a line or two of each writer.
    const std::string text = read_whole_file("shared.csv");
    EXPECT_TRUE(text.starts_with(hosts::practice_record_header()));
    const hosts::RecordRead read = hosts::read_record(text);
    ASSERT_GT(read.lines.size(), 1000u);
    EXPECT_LE(read.damaged, 4u);
    size_t seen[2] = {};
    for (const hosts::RecordLine& line : read.lines) {
        const bool first = line.player == players[0];
        ASSERT_TRUE(first || line.player == players[1]) << "a line mixes two writers";
        ++seen[first ? 0 : 1];
    }
    EXPECT_GT(seen[0], 0u);
    EXPECT_GT(seen[1], 0u);
}

TEST(PracticeRecord, AnUnwritableRecordIsSaidOnceAndTheRecordingGoesOn) {
    InTempDir dir;
    fs::create_directory("a-folder");
    ASSERT_EQ(mkfifo("a-pipe", 0600), 0);
    for (const char* path : {"a-folder", "no/such/folder/record.csv", "a-pipe"}) {
        SCOPED_TRACE(path);
        testing::internal::CaptureStderr();
        {
            Recorder r(path);
            for (int i = 0; i < 3; ++i) {
                r.record.session_start(1, {});
                r.record.problem_shown("1 + 1 = ?", {});
                r.record.answer_tried("2", true);
                r.record.session_end(PracticeEnd::praise);
            }
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(path), std::string::npos) << err;
    }
    EXPECT_TRUE(fs::is_directory("a-folder"));
}

// ---- the executable keeping the record

struct MirabooRun {
    int status = -1;
    bool killed = false;
    std::string err;
};

// Starts the executable in dir with TZ=UTC and args (for the shell), its
// stderr in dir/err.txt.
pid_t start_miraboo(const fs::path& dir, const std::string& args) {
    const std::string command = "cd '" + dir.string() + "' && TZ=UTC exec '" MIRABOO_EXE "' " +
                                args + " >out.txt 2>err.txt </dev/null";
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

MirabooRun finish_miraboo(const fs::path& dir, pid_t pid) {
    int raw = 0;
    waitpid(pid, &raw, 0);
    MirabooRun r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.killed = WIFSIGNALED(raw);
    r.err = read_whole_file(dir / "err.txt");
    return r;
}

MirabooRun run_miraboo(const fs::path& dir, const std::string& args) {
    return finish_miraboo(dir, start_miraboo(dir, args));
}

// tokens, times over, each after a space.
std::string repeat(const std::string& tokens, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += " " + tokens;
    return s;
}

// FREIGHT DEPOT from the text menu (ADD, numbers to 6) at 08:00:00 UTC: its
// first truck asks 1 + 1, and crate 2 hangs right under the jaws; the next
// asks 5 + 1, and crate 4 stands nine steps left of the trap door (as the
// shots of this run show). Crate 2 is taken to the door and falls through;
// crate 4 is dropped over the door and lands on it; then ESC.
const std::string depot_menu = "@1000 space +1500 alt-m +500 space space enter enter enter enter";
const uint64_t first_release_ms = 6000 + 16 * 1500;
const std::string depot_keys = depot_menu + " @6000 down +1500 down +1500 down +1500 up" +
                               repeat("+1500 right", 12) + " +1500 space @45000" +
                               repeat("+1500 left", 9) + repeat("+1500 down", 7) + " +1500 up" +
                               repeat("+1500 right", 9) + " +1500 space +4000 esc";

TEST(PracticeRecordRun, ADepotSessionNamesItsTrucksAndTheCratesDropped) {
    InTempDir dir;
    const MirabooRun r = run_miraboo(
        dir.path(), "--headless --clock=1800000000 --until=100000 --keys='" + depot_keys + "'");
    EXPECT_EQ(r.status, 124) << r.err;
    const auto rows = rows_of(dir.path() / "miraboo-record.csv");
    ASSERT_EQ(rows.size(), 5u);
    const PracticeOptions add{2, 0, 0, 6};
    EXPECT_EQ(rows[1], row("2027-01-15 08:00:04", "FREIGHT DEPOT", "start", add));
    CsvRow first = rows[2];
    const double seconds = std::atof(first[11].c_str());
    // Shown as the game began (after the menu, before the first crane key),
    // right when crate 2 fell, soon after its release.
    EXPECT_GE(seconds, (first_release_ms - 6000) / 1000.0) << first[11];
    EXPECT_LE(seconds, (first_release_ms - 3000) / 1000.0 + 3) << first[11];
    first[11] = "";
    EXPECT_EQ(first, row("2027-01-15 08:00:04", "FREIGHT DEPOT", "problem", add,
                         "job ADD: 1 + 1 = ?", "2", "1", ""));
    EXPECT_EQ(rows[3][3], "problem");
    EXPECT_EQ(std::vector<std::string>(rows[3].begin() + 8, rows[3].end()),
              (std::vector<std::string>{"job ADD: 5 + 1 = ?", "4", "0", "", ""}));
    EXPECT_EQ(std::vector<std::string>(rows[4].begin() + 2, rows[4].end()),
              (std::vector<std::string>{"FREIGHT DEPOT", "end", "2", "0", "0", "6", "", "", "", "",
                                        "esc"}));
}

// The files of a run a child sees and hears: its shots and its sound log.
std::vector<std::string> seen_and_heard(const fs::path& dir) {
    std::vector<std::string> files;
    for (const char* name : {"a.png", "b.png", "c.png", "sound.log"})
        files.push_back(read_whole_file(dir / name));
    return files;
}

TEST(PracticeRecordRun, RunsWithAndWithoutTheRecordLookAndSoundTheSame) {
    InTempDir with, without, replayed;
    const std::string seen =
        " --shot=20000:a.png --shot=60000:b.png --shot=89000:c.png"
        " --sound-log=sound.log";
    const std::string keys = "--keys='" + depot_keys + "'";
    const MirabooRun a = run_miraboo(with.path(), "--headless --clock=1800000000 --until=95000 " +
                                                      keys + " --record=replay.txt" + seen);
    const MirabooRun b =
        run_miraboo(without.path(),
                    "--headless --clock=1800000000 --until=95000 " + keys + " --no-record" + seen);
    EXPECT_EQ(a.status, 124) << a.err;
    EXPECT_EQ(b.status, 124) << b.err;
    fs::copy_file(with.path() / "replay.txt", replayed.path() / "replay.txt");
    const MirabooRun c =
        run_miraboo(replayed.path(), "--headless --replay=replay.txt --no-record" + seen);
    EXPECT_EQ(c.status, 124) << c.err;
    EXPECT_TRUE(fs::exists(with.path() / "miraboo-record.csv"));
    EXPECT_FALSE(fs::exists(without.path() / "miraboo-record.csv"));
    EXPECT_FALSE(fs::exists(replayed.path() / "miraboo-record.csv"));
    const auto files = seen_and_heard(with.path());
    for (const std::string& f : files) EXPECT_FALSE(f.empty());
    EXPECT_TRUE(files == seen_and_heard(without.path())) << "--no-record changed a shot or a sound";
    EXPECT_TRUE(files == seen_and_heard(replayed.path())) << "the replay differs";
}

TEST(PracticeRecordRun, AnUnwritableRecordIsOneLineAndTheGamePlaysTheSame) {
    InTempDir blocked, free;
    fs::create_directory(blocked.path() / "miraboo-record.csv");
    const std::string args = "--headless --clock=1800000000 --until=95000 --keys='" + depot_keys +
                             "' --shot=20000:a.png --shot=60000:b.png --shot=89000:c.png"
                             " --sound-log=sound.log";
    const MirabooRun a = run_miraboo(blocked.path(), args);
    const MirabooRun b = run_miraboo(free.path(), args + " --no-record");
    EXPECT_EQ(a.status, 124);
    EXPECT_EQ(std::count(a.err.begin(), a.err.end(), '\n'), 1) << a.err;
    EXPECT_NE(a.err.find("miraboo-record.csv"), std::string::npos) << a.err;
    EXPECT_TRUE(seen_and_heard(blocked.path()) == seen_and_heard(free.path()));
    EXPECT_TRUE(fs::exists(blocked.path() / "miraboo.dat"));
}

TEST(PracticeRecordRun, AKilledSessionsRecordReadsBackWholeToItsLastLine) {
    InTempDir dir;
    // Hours of play: EQUATION from the picture menu, digits typed one after
    // the other, and now and then the way to the next EQUATION.
    {
        std::ofstream replay(dir.path() / "long.txt");
        replay << "miraboo-replay 1 program 2.2\n--machine=ega --clock=1800000000\n";
        uint64_t t = 1000;
        replay << "@" << t << " space\n";
        for (int i = 0; i < 200000; ++i) {
            t += 300;
            if (i % 200 == 199) {
                // In the picture menu: EQUATION again, by the text menu (in a
                // game these are wrong answers).
                for (const char* key : {"alt-m", "enter", "enter", "enter", "enter"})
                    replay << "@" << (t += 300) << " " << key << "\n";
            } else {
                replay << "@" << t << " " << i % 10 << "\n";
            }
        }
        replay << "@" << t + 1000 << " end\n";
    }
    const pid_t pid = start_miraboo(dir.path(), "--headless --replay=long.txt");
    const fs::path record = dir.path() / "miraboo-record.csv";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (size_of(record) < 20000 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kill(pid, SIGKILL);
    const MirabooRun r = finish_miraboo(dir.path(), pid);
    ASSERT_TRUE(r.killed) << "the session ended before it was killed: " << r.err;
    const auto rows = rows_of(record);
    ASSERT_GT(rows.size(), 100u);
    EXPECT_EQ(rows[0], practice_columns());
    int problems = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 13u) << "row " << i;
        problems += rows[i][3] == "problem";
    }
    EXPECT_GT(problems, 50);
}

}  // namespace
