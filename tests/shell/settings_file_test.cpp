// The settings file: what a store writes byte by byte, what a load takes from
// it by the rules of each game, values that the old text layout could not
// carry, and files that are missing, short, damaged, unreadable or read-only.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "fuzz/settings_entry.h"
#include "shell/settings.h"
#include "support/in_temp_dir.h"

using testing_support::InTempDir;

namespace {

using Bytes = std::vector<uint8_t>;

using Values = fuzz_entries::SettingsValues;

void set(const Values& v) {
    fuzz_entries::set_settings(v);
}

Values current() {
    return fuzz_entries::current_settings();
}

Bytes file_bytes(const char* name = settings_file_name) {
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void write_file(const Bytes& bytes) {
    std::ofstream out(settings_file_name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

bool allowed(int game, const Values& v) {
    return fuzz_entries::settings_allowed(game, v);
}

// Loads game g as the main loop does after a picture-menu choice that gave
// operation op, with the joystick not switched on.
Values load(int16_t g, int16_t op = 2) {
    set({op, 0, 0, 9});
    settings_sync(g);
    return current();
}

class Settings : public testing::Test {
   protected:
    InTempDir dir;
};

TEST_F(Settings, FirstChoiceWithoutAFileCreatesItWithTheChosenGameAndOnes) {
    set({2, 0, 0, 9});
    settings_sync(1);
    EXPECT_EQ(file_bytes(), (Bytes{2, 0, 0, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(current(), (Values{2, 0, 0, 9}));  // the game runs with what it had

    // An empty file is filled the same way, here by a load of PATTERNS.
    write_file({});
    set({1, 0, 0, 9});  // row 4 of the picture menu leaves subtraction behind
    settings_sync(4);
    const Bytes bytes = file_bytes();
    ASSERT_EQ(bytes.size(), 16u);
    EXPECT_EQ(Bytes(bytes.begin() + 12, bytes.end()), (Bytes{2, 0, 0, 9}));
    EXPECT_TRUE(allowed(4, current()));
}

TEST_F(Settings, StoreWritesItsRowAndKeepsTheOthers) {
    set({3, 0, 1, 47});
    settings_sync(-2);
    set({6, 1, 0, 20});
    settings_sync(-3);
    set({5, 1, 0, 9});
    settings_sync(-4);
    EXPECT_EQ(file_bytes(), (Bytes{1, 1, 1, 1, 3, 0, 1, 47, 6, 1, 0, 20, 5, 1, 0, 9}));
    EXPECT_FALSE(std::filesystem::exists("miraboo.dat.new"));
}

TEST_F(Settings, TenIsWrittenAsReturnAndLineFeedAndReadsBack) {
    set({1, 0, 1, 10});
    settings_sync(-2);
    const Bytes bytes = file_bytes();
    ASSERT_EQ(bytes.size(), 17u);
    EXPECT_EQ(bytes[7], 13);
    EXPECT_EQ(bytes[8], 10);
    EXPECT_EQ(load(2), (Values{2, 0, 1, 10}));
    EXPECT_EQ(load(3).top_number, 6);  // row 3 still holds its 1s, behind the pair
}

TEST_F(Settings, ThirteenAndTwentySixSurviveWithoutTheirTextModeBytes) {
    set({2, 0, 0, 13});
    settings_sync(-2);
    set({4, 0, 0, 26});
    settings_sync(-3);
    const Bytes bytes = file_bytes();
    ASSERT_EQ(bytes.size(), 16u);
    for (size_t i = 0; i < bytes.size(); ++i) {
        EXPECT_NE(bytes[i], 26) << i;
        EXPECT_NE(bytes[i], 13) << i;
    }
    EXPECT_EQ(load(2).top_number, 13);
    EXPECT_EQ(load(3).top_number, 26);
}

TEST_F(Settings, AFileOfTheTextLayoutReadsAsBefore) {
    // Returns are skipped wherever they stand; the values after the end mark
    // read as missing and take the text menu's defaults.
    write_file({2, 0, 1, 13, 10, 1, 0, 0, 13, 13, 99, 3, 0, 0, 50, 26, 4, 1, 0, 9});
    EXPECT_EQ(load(1), (Values{2, 0, 1, 10}));
    EXPECT_EQ(load(2), (Values{2, 0, 0, 99}));
    EXPECT_EQ(load(3), (Values{2, 0, 0, 50}));
    EXPECT_EQ(load(4), (Values{2, 0, 0, 9}));
}

TEST_F(Settings, EveryValueOfEveryFieldComesBackEqual) {
    struct Field {
        int game;
        int16_t Values::*member;
        int16_t low, high;
    };
    const Field fields[] = {
        {1, &Values::operation, 1, 3},   {1, &Values::eq_format, 0, 1},
        {1, &Values::top_number, 6, 10}, {2, &Values::operation, 1, 3},
        {2, &Values::eq_format, 0, 1},   {2, &Values::top_number, 6, 99},
        {3, &Values::operation, 1, 6},   {3, &Values::joystick, 0, 1},
        {3, &Values::top_number, 6, 99}, {4, &Values::operation, 2, 5},
        {4, &Values::joystick, 0, 1},    {4, &Values::top_number, 9, 9},
    };
    for (const Field& f : fields) {
        for (int16_t v = f.low; v <= f.high; ++v) {
            Values stored{static_cast<int16_t>(f.game == 4 ? 2 : 1), 0, 0,
                          static_cast<int16_t>(f.game == 4 ? 9 : 6)};
            stored.*f.member = v;
            std::filesystem::remove(settings_file_name);  // the other rows hold 1s
            set(stored);
            settings_sync(static_cast<int16_t>(-f.game));
            // A load keeps the operation the picture menu gave, except for PATTERNS.
            Values loaded = load(static_cast<int16_t>(f.game), stored.operation);
            EXPECT_EQ(loaded, stored) << "game " << f.game << " value " << v;
            // Games 1 to 3 never load their operation; the file still holds it.
            if (f.member == &Values::operation) {
                const Bytes bytes = file_bytes();
                const size_t row = 4 * static_cast<size_t>(f.game - 1);
                ASSERT_GT(bytes.size(), row);
                EXPECT_EQ(bytes[row], v) << "game " << f.game;
            }
        }
    }
}

TEST_F(Settings, LoadsFollowTheRulesOfEachGame) {
    set({3, 0, 1, 20});
    settings_sync(-3);  // FREIGHT DEPOT: BOTH, no joystick
    set({4, 1, 0, 9});
    settings_sync(-4);  // PATTERNS: ADVANCED, joystick
    set({1, 0, 0, 7});
    settings_sync(-1);

    // Row 3 of the picture menu keeps its own operation; PATTERNS takes the stored difficulty.
    EXPECT_EQ(load(3, 4).operation, 4);
    EXPECT_EQ(load(4, 1).operation, 4);

    // A joystick switched on by one load stays on for later loads.
    set({2, 0, 0, 9});
    settings_sync(4);
    EXPECT_EQ(joystick, 1);
    settings_sync(1);
    EXPECT_EQ(joystick, 1);
    EXPECT_EQ(top_number, 7);
    settings_sync(3);
    EXPECT_EQ(joystick, 1);
    EXPECT_EQ(top_number, 20);
}

TEST_F(Settings, ShortAndDamagedFilesLoadOnlyAllowedValues) {
    std::mt19937 random(20240917);
    std::vector<Bytes> files;
    for (size_t length = 0; length <= 20; ++length) {
        for (uint8_t fill : {0, 1, 10, 13, 26, 255}) files.emplace_back(length, fill);
        Bytes noise(length);
        for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
        files.push_back(noise);
    }
    for (int i = 0; i < 200; ++i) {
        Bytes noise(random() % 64);
        for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
        files.push_back(noise);
    }
    for (const Bytes& file : files) {
        for (int16_t g = 1; g <= 4; ++g) {
            write_file(file);
            // The operation the picture menu would give this game.
            const int16_t op = g == 3 ? 4 : 1;
            const Values v = load(g, op);
            EXPECT_TRUE(allowed(g, v))
                << "game " << g << " file of " << file.size() << " bytes: " << v.operation << " "
                << v.joystick << " " << v.eq_format << " " << v.top_number;
        }
        // The same file through everything the fuzz target checks.
        EXPECT_TRUE(fuzz_entries::settings_bytes_hold(file.data(), file.size()))
            << "file of " << file.size() << " bytes";
    }
}

TEST_F(Settings, AStoredHighestNumberOfZeroReachesConstructWhichPlaysItAsTen) {
    // EQUATION's own rules see it too; the other games take the text menu's
    // default for it.
    write_file({1, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 2, 0, 0, 0});
    EXPECT_EQ(load(1).top_number, 0);
    EXPECT_EQ(load(2), (Values{2, 0, 1, 0}));
    EXPECT_EQ(load(3).top_number, 6);
    EXPECT_EQ(load(4).top_number, 9);
}

TEST_F(Settings, EquationsOwnRulesSeeTheStoredHighestNumberAndFormat) {
    // EQUATION plays a highest number of 0 or above 10 as 10, and both games
    // of equations play the format 2 (the second number always hidden); what
    // no game's rules make playable still takes the text menu's default.
    const struct Case {
        uint8_t stored_top, stored_format;
        int16_t top, format;
    } cases[] = {{0, 0, 0, 0},     {6, 1, 6, 1}, {10, 2, 10, 2}, {11, 2, 11, 2},
                 {200, 0, 200, 0}, {5, 3, 6, 0}, {1, 255, 6, 0}};
    for (const Case& c : cases) {
        write_file({2, 0, c.stored_format, c.stored_top, 2, 0, c.stored_format, 8});
        const Values equation = load(1);
        EXPECT_EQ(equation.top_number, c.top) << int{c.stored_top};
        EXPECT_EQ(equation.eq_format, c.format) << int{c.stored_format};
        EXPECT_EQ(load(2).eq_format, c.format) << int{c.stored_format};
    }
}

TEST_F(Settings, APipeDeviceOrFolderInTheWayCountsAsAFileThatCannotBeOpened) {
    // None of them may be waited on; each loads the ones within the allowed
    // values and is still there, untouched, after a store.
    using Make = bool (*)();
    const std::pair<const char*, Make> kinds[] = {
        {"pipe", [] { return mkfifo(settings_file_name, 0666) == 0; }},
        {"link to a pipe",
         [] { return mkfifo("pipe", 0666) == 0 && symlink("pipe", settings_file_name) == 0; }},
        {"link to a device", [] { return symlink("/dev/zero", settings_file_name) == 0; }},
        {"folder", [] { return mkdir(settings_file_name, 0777) == 0; }},
    };
    for (const auto& [kind, make] : kinds) {
        InTempDir own;
        ASSERT_TRUE(make()) << kind;
        const auto type = std::filesystem::status(settings_file_name).type();
        EXPECT_EQ(load(1), (Values{2, 1, 1, 6})) << kind;
        EXPECT_EQ(load(4), (Values{2, 1, 0, 9})) << kind;
        set({2, 0, 0, 9});
        settings_sync(-2);
        EXPECT_EQ(std::filesystem::status(settings_file_name).type(), type) << kind;
        EXPECT_FALSE(std::filesystem::exists("miraboo.dat.new")) << kind;
    }
}

// The names in the folder but the settings file's own.
std::vector<std::string> other_files() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator("."))
        if (e.path().filename() != settings_file_name) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(Settings, AStoreNeverWritesThroughWhatStandsAtATemporaryName) {
    // A link planted where an older version kept its temporary file, to a
    // file or to a pipe, is not followed: its target keeps its bytes and the
    // store still happens, leaving no temporary file of its own behind.
    { std::ofstream("victim.txt") << "keep me"; }
    ASSERT_EQ(mkfifo("pipe", 0666), 0);
    for (const char* target : {"victim.txt", "pipe", "nowhere"}) {
        ASSERT_EQ(symlink(target, "miraboo.dat.new"), 0);
        set({3, 0, 1, 25});
        settings_sync(-2);
        EXPECT_EQ(load(2), (Values{2, 0, 1, 25})) << target;
        EXPECT_TRUE(std::filesystem::is_symlink("miraboo.dat.new")) << target;
        EXPECT_FALSE(std::filesystem::is_symlink(settings_file_name)) << target;
        EXPECT_EQ(other_files(),
                  (std::vector<std::string>{"miraboo.dat.new", "pipe", "victim.txt"}))
            << target;
        std::filesystem::remove(settings_file_name);
        std::filesystem::remove("miraboo.dat.new");
    }
    EXPECT_EQ(file_bytes("victim.txt"), (Bytes{'k', 'e', 'e', 'p', ' ', 'm', 'e'}));
    EXPECT_FALSE(std::filesystem::exists("nowhere"));
}

TEST_F(Settings, CopiesStoringInOneFolderNeverLeaveAnEmptyOrShortFile) {
    // Three copies of the program store their games' rows over and over while
    // this one reads: every read finds a whole file.
    set({2, 0, 0, 9});
    settings_sync(-4);
    std::vector<pid_t> copies;
    for (int16_t g = 1; g <= 3; ++g) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 0; i < 300; ++i) {
                set({2, 0, 0, static_cast<int16_t>(6 + i % 4)});
                settings_sync(static_cast<int16_t>(-g));
            }
            _exit(0);
        }
        copies.push_back(pid);
    }
    int reads = 0, short_reads = 0;
    for (;;) {
        int running = 0;
        for (pid_t pid : copies) running += waitpid(pid, nullptr, WNOHANG) == 0;
        const Bytes bytes = file_bytes();
        ++reads;
        if (bytes.size() < 16) ++short_reads;
        if (running == 0) break;
    }
    for (pid_t pid : copies) waitpid(pid, nullptr, 0);
    EXPECT_EQ(short_reads, 0) << "of " << reads << " reads";
    EXPECT_EQ(file_bytes().size(), 16u);
    EXPECT_EQ(other_files(), std::vector<std::string>{});
}

TEST_F(Settings, TwoCopiesInOneFolderKeepEachOthersRows) {
    // B starts (and loads CONSTRUCT) before A stores EQUATION's options; B's
    // later store of CONSTRUCT's options keeps A's row.
    set({2, 0, 0, 9});
    settings_sync(-4);
    int started[2], stored[2];
    ASSERT_EQ(pipe(started), 0);
    ASSERT_EQ(pipe(stored), 0);
    const pid_t b = fork();
    ASSERT_GE(b, 0);
    if (b == 0) {
        load(2);
        char c = 0;
        const bool ok = write(started[1], &c, 1) == 1 && read(stored[0], &c, 1) == 1;
        set({2, 0, 1, 8});
        settings_sync(-2);
        _exit(ok ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(read(started[0], &c, 1), 1);
    const pid_t a = fork();
    ASSERT_GE(a, 0);
    if (a == 0) {
        set({3, 0, 1, 7});
        settings_sync(-1);
        _exit(0);
    }
    int status = -1;
    ASSERT_EQ(waitpid(a, &status, 0), a);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(write(stored[1], &c, 1), 1);
    ASSERT_EQ(waitpid(b, &status, 0), b);
    EXPECT_EQ(status, 0);
    for (int fd : {started[0], started[1], stored[0], stored[1]}) close(fd);
    EXPECT_EQ(file_bytes(), (Bytes{3, 0, 1, 7, 2, 0, 1, 8, 1, 1, 1, 1, 2, 0, 0, 9}));
}

TEST_F(Settings, MissingValuesTakeTheTextMenusDefaults) {
    write_file({3, 0, 1, 8, 2});  // game 1 whole, game 2 cut short
    EXPECT_EQ(load(1, 1), (Values{1, 0, 1, 8}));
    EXPECT_EQ(load(2, 1), (Values{1, 0, 0, 6}));
    EXPECT_EQ(load(3, 2), (Values{2, 0, 0, 6}));
    EXPECT_EQ(load(4, 1), (Values{2, 0, 0, 9}));
}

TEST_F(Settings, AnUnreadableFileGivesOnesWithinTheAllowedValues) {
    std::filesystem::create_directory(settings_file_name);
    EXPECT_EQ(load(1), (Values{2, 1, 1, 6}));  // joystick, format 1 as the ones give
    EXPECT_EQ(load(3, 4), (Values{4, 1, 0, 6}));
    EXPECT_EQ(load(4), (Values{2, 1, 0, 9}));
    set({2, 0, 0, 9});
    settings_sync(-2);  // a store cannot replace it either
    EXPECT_TRUE(std::filesystem::is_directory(settings_file_name));
}

TEST_F(Settings, WhenNoFileCanBeMadeALoadTakesTheOnesWithinTheAllowedValues) {
    // A current directory that is gone takes no new file, whoever runs the test.
    std::filesystem::remove(dir.path());
    EXPECT_EQ(load(2, 1), (Values{1, 1, 1, 6}));
    EXPECT_EQ(load(4, 1), (Values{2, 1, 0, 9}));
    set({2, 0, 1, 30});
    settings_sync(-2);  // nothing to store into
    EXPECT_EQ(current(), (Values{2, 0, 1, 30}));
    EXPECT_FALSE(std::filesystem::exists(settings_file_name));
}

TEST_F(Settings, AReadOnlyFileIsReadButNeverChanged) {
    const Bytes locked{3, 0, 1, 8, 1, 0, 0, 30, 5, 1, 0, 40, 3, 0, 0, 9};
    write_file(locked);
    ASSERT_EQ(chmod(settings_file_name, 0444), 0);
    set({2, 0, 0, 10});
    settings_sync(-1);
    settings_sync(-3);
    EXPECT_EQ(file_bytes(), locked);
    EXPECT_FALSE(std::filesystem::exists("miraboo.dat.new"));
    EXPECT_EQ(load(2), (Values{2, 0, 0, 30}));
    EXPECT_EQ(load(4), (Values{3, 0, 0, 9}));
    struct stat st {};
    ASSERT_EQ(stat(settings_file_name, &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
}

TEST_F(Settings, AStoreReplacesTheFileInsteadOfWritingIntoIt) {
    // Another name for the old file keeps its old bytes: the new settings went
    // to a new file, so a store cut short could not have left a half-written one.
    set({2, 0, 0, 9});
    settings_sync(-1);
    const Bytes before = file_bytes();
    std::filesystem::create_hard_link(settings_file_name, "old.dat");
    set({3, 0, 1, 25});
    settings_sync(-2);
    EXPECT_EQ(file_bytes("old.dat"), before);
    EXPECT_EQ(load(2), (Values{2, 0, 1, 25}));

    // A temporary file of an older version's store does not get in the way,
    // nor is it touched (it may be another copy's store in progress).
    { std::ofstream("miraboo.dat.new") << "leftover"; }
    set({2, 0, 1, 77});
    settings_sync(-2);
    EXPECT_EQ(load(2).top_number, 77);
    EXPECT_EQ(file_bytes("miraboo.dat.new"), (Bytes{'l', 'e', 'f', 't', 'o', 'v', 'e', 'r'}));
    EXPECT_EQ(other_files(), (std::vector<std::string>{"miraboo.dat.new", "old.dat"}));
}

}  // namespace
