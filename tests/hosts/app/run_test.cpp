// The miraboo executable run as a user runs it, headless.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/png/png_writer.h"
#include "pc/screen.h"
#include "support/miraboo_run.h"

namespace {

namespace fs = std::filesystem;

using RunResult = testing_support::MirabooRun;
using testing_support::read_whole_file;

std::string slurp(const fs::path& path) {
    return read_whole_file(path);
}

class E2e : public ::testing::Test {
   protected:
    void SetUp() override {
        std::string templ = (fs::temp_directory_path() / "miraboo-e2e-XXXXXX").string();
        ASSERT_NE(mkdtemp(templ.data()), nullptr);
        dir_ = templ;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Runs the executable in the temporary directory (its settings file lands
    // there). args is passed to the shell as written; env (variable settings,
    // or an env(1) command) comes before the program.
    RunResult run(const std::string& args, const std::string& env = "") {
        return testing_support::run_miraboo(dir_, args, env);
    }

    fs::path dir_;
};

// The colours a screen mode can show.
std::set<uint32_t> colours_of(pc::ScreenMode mode, int cga_palette = 0) {
    pc::Screen screen;
    screen.set_mode(mode);
    if (mode == pc::ScreenMode::cga320) screen.set_cga_palette(cga_palette);
    std::set<uint32_t> set;
    for (int i = 0; i < screen.colours(); ++i) set.insert(screen.rgb_of(static_cast<uint8_t>(i)));
    return set;
}

struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
    uint32_t at(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

Image read_image(const fs::path& path) {
    Image image;
    std::string error;
    EXPECT_TRUE(hosts::read_png(path.string(), &image.width, &image.height, &image.rgb, &error))
        << error;
    return image;
}

TEST_F(E2e, HelpListsTheOptions) {
    RunResult r = run("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* name : {"--machine=", "--headless", "--keys=", "--until=", "--shot=",
                             "--clock=", "--sound-log=", "--joystick", "--mute", "--scale="})
        EXPECT_NE(r.out.find(name), std::string::npos) << name;
}

TEST_F(E2e, VersionPrintsTheVersion) {
    RunResult r = run("--version");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "miraboo 2.2\n");
}

// Choosing EQUATION in the picture menu loads its settings, which makes the
// settings file (the calendar pinned: the game's problems are always the same).
constexpr const char* choose_equation =
    "--headless --until=6000 --clock=1000000 --keys='@1000 space +2000 space'";

TEST_F(E2e, UserDataKeepsTheSettingsInTheDataFolder) {
    RunResult shell = run(choose_equation);
    EXPECT_EQ(shell.status, 124) << shell.err;
    EXPECT_TRUE(fs::exists(dir_ / "miraboo.dat"));
    fs::remove(dir_ / "miraboo.dat");

    // The folder is made; a relative shot still lands where the game started.
    RunResult desktop = run(std::string("--user-data --shot=5000:menu.png ") + choose_equation,
                            "XDG_DATA_HOME='" + (dir_ / "data").string() + "'");
    EXPECT_EQ(desktop.status, 124) << desktop.err;
    EXPECT_TRUE(desktop.err.empty()) << desktop.err;
    EXPECT_TRUE(fs::exists(dir_ / "data" / "miraboo" / "miraboo.dat"));
    EXPECT_FALSE(fs::exists(dir_ / "miraboo.dat"));
    EXPECT_TRUE(fs::exists(dir_ / "menu.png"));

    // Without XDG_DATA_HOME, under HOME.
    RunResult home = run(std::string("--user-data ") + choose_equation,
                         "env -u XDG_DATA_HOME HOME='" + (dir_ / "kid").string() + "'");
    EXPECT_EQ(home.status, 124) << home.err;
    EXPECT_TRUE(fs::exists(dir_ / "kid" / ".local" / "share" / "miraboo" / "miraboo.dat"));
}

TEST_F(E2e, AnUnusableDataFolderIsOneLineAndTheGameStillRuns) {
    { std::ofstream(dir_ / "in-the-way") << "a file, not a folder"; }
    RunResult r = run(std::string("--user-data ") + choose_equation,
                      "XDG_DATA_HOME='" + (dir_ / "in-the-way").string() + "'");
    EXPECT_EQ(r.status, 124) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("in-the-way/miraboo"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir_ / "miraboo.dat"));
}

TEST_F(E2e, BadCommandLinesEndWithStatus2BeforeRunning) {
    const std::pair<const char*, const char*> cases[] = {
        {"--headless --keys='esc bogus-token'", "'bogus-token'"},
        {"--headless --machine=vga", "vga"},
        {"--headless --until=soon", "soon"},
        {"--headless --frobnicate", "--frobnicate"},
        {"--headless --sound-log=no/such/dir/s.log", "no/such/dir/s.log"},
    };
    for (const auto& [args, named] : cases) {
        RunResult r = run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find(named), std::string::npos) << args << ": " << r.err;
        EXPECT_FALSE(fs::exists(dir_ / "miraboo.dat")) << args;
    }
}

TEST_F(E2e, HerculesTakesTheGraphicsFailurePath) {
    // The message stands on the text screen's first row too, light grey on
    // black, one 8x8 cell per character; the rest of the screen is black.
    RunResult r = run("--headless --machine=hercules --until=5000 --shot=100:text.png");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out.rfind(" Graphics System Error: ", 0), 0u) << r.out;
    EXPECT_EQ(r.out.back(), '\n');
    Image shot = read_image(dir_ / "text.png");
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 200);
    const int text_width = 8 * static_cast<int>(r.out.size() - 1);
    int lit = 0, lit_in_first_cell = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const uint32_t c = shot.at(x, y);
            if (c == 0) continue;
            ASSERT_EQ(c, 0xAAAAAAu) << x << "," << y;
            ASSERT_LT(y, 8) << x;
            ASSERT_LT(x, text_width) << y;
            ++lit;
            if (x < 8) ++lit_in_first_cell;
        }
    EXPECT_GT(lit, 10 * 8);
    EXPECT_EQ(lit_in_first_cell, 0);  // the message starts with a space

    // A key ends the wait; the screen still shows the message until then.
    RunResult keyed = run("--headless --machine=hercules --keys='@2000 x' --shot=1000:keyed.png");
    EXPECT_EQ(keyed.status, 1) << keyed.err;
    EXPECT_EQ(read_image(dir_ / "keyed.png").rgb, shot.rgb);
}

TEST_F(E2e, TheExitPromptsYesEndsWithStatus0AndNoKeepsRunning) {
    RunResult yes = run("--headless --until=5000 --keys='@1000 esc +300 y'");
    EXPECT_EQ(yes.status, 0) << yes.err;
    EXPECT_TRUE(yes.err.empty()) << yes.err;

    RunResult no = run("--headless --until=5000 --keys='@1000 esc +300 n'");
    EXPECT_EQ(no.status, 124) << no.err;
}

TEST_F(E2e, TheRunEndsAtUntilOrAfterTheLastKeyAndShot) {
    // Without --until: 10 s after the last key, or at the last shot when later.
    RunResult keys = run("--headless --keys='@1000 space' --shot=10999:in.png");
    EXPECT_EQ(keys.status, 124) << keys.err;
    EXPECT_TRUE(fs::exists(dir_ / "in.png"));
    RunResult shot = run("--headless --shot=15000:late.png");
    EXPECT_EQ(shot.status, 124) << shot.err;
    EXPECT_TRUE(fs::exists(dir_ / "late.png"));
    // With --until a shot past the end is not taken, and the user is told.
    RunResult until = run("--headless --until=3000 --shot=3000:end.png --shot=3001:past.png");
    EXPECT_EQ(until.status, 124) << until.err;
    EXPECT_TRUE(fs::exists(dir_ / "end.png"));
    EXPECT_FALSE(fs::exists(dir_ / "past.png"));
    EXPECT_NE(until.err.find("3001 ms"), std::string::npos) << until.err;
}

TEST_F(E2e, ShotsHaveTheDeviceSizeAndTheAdaptersColours) {
    struct Probe {
        int x, y;
        uint32_t rgb;
    };
    struct Case {
        const char* machine;
        int width;
        std::set<uint32_t> colours;
        std::vector<Probe> probes;  // device pixels of the title screen's header
    };
    const auto& std_rgb = pc::standard_rgb;
    std::set<uint32_t> cga = colours_of(pc::ScreenMode::cga320, 0);
    for (uint32_t c : colours_of(pc::ScreenMode::cga320, 1)) cga.insert(c);
    const Case cases[] = {
        // 16 colours: a light blue band round a blue panel; x doubled on the EGA.
        {"ega",
         640,
         colours_of(pc::ScreenMode::ega640),
         {{50, 3, std_rgb[9]}, {36, 30, std_rgb[1]}}},
        {"tandy",
         320,
         colours_of(pc::ScreenMode::tandy320),
         {{25, 3, std_rgb[9]}, {18, 30, std_rgb[1]}}},
        // CGA palette 0: the frame in colour 1 (light green) on black.
        {"cga", 320, cga, {{15, 30, std_rgb[10]}, {18, 30, 0}}},
        {"mcga", 320, cga, {{15, 30, std_rgb[10]}, {18, 30, 0}}},
    };
    for (const Case& c : cases) {
        RunResult r = run(std::string("--headless --until=200 --clock=0 --machine=") + c.machine +
                          " --shot=100:shot.png");
        EXPECT_EQ(r.status, 124) << c.machine << ": " << r.err;
        Image shot = read_image(dir_ / "shot.png");
        EXPECT_EQ(shot.width, c.width) << c.machine;
        EXPECT_EQ(shot.height, 200) << c.machine;
        ASSERT_EQ(shot.rgb.size(), static_cast<size_t>(c.width) * 200) << c.machine;
        // The corner is never drawn on; every pixel is one the adapter can show.
        EXPECT_EQ(shot.at(0, 0), 0u) << c.machine;
        EXPECT_EQ(shot.at(c.width - 1, 199), 0u) << c.machine;
        for (const Probe& p : c.probes)
            EXPECT_EQ(shot.at(p.x, p.y), p.rgb) << c.machine << " at " << p.x << "," << p.y;
        std::set<uint32_t> seen(shot.rgb.begin(), shot.rgb.end());
        for (uint32_t colour : seen)
            EXPECT_TRUE(c.colours.count(colour)) << c.machine << std::hex << " colour " << colour;
        fs::remove(dir_ / "shot.png");
    }
}

TEST_F(E2e, RunsWithTheSameInputsGiveTheSameScreenAndSound) {
    const std::string args =
        "--headless --until=4000 --clock=1000000 --keys='@1500 space +700 right' "
        "--shot=3000:";
    RunResult a = run(args + "a.png --sound-log=a.log");
    RunResult b = run(args + "b.png --sound-log=b.log");
    EXPECT_EQ(a.status, 124) << a.err;
    EXPECT_EQ(b.status, 124) << b.err;
    EXPECT_EQ(slurp(dir_ / "a.png"), slurp(dir_ / "b.png"));
    std::string log = slurp(dir_ / "a.log");
    EXPECT_EQ(log, slurp(dir_ / "b.log"));
    EXPECT_FALSE(log.empty());  // the title screen plays its tune
    // Every line is "MS HZ", in time order, within the run.
    std::istringstream lines(log);
    std::string line;
    long long last_ms = 0;
    while (std::getline(lines, line)) {
        long long ms = -1, hz = -1;
        char extra = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%lld %lld%c", &ms, &hz, &extra), 2) << line;
        EXPECT_GE(ms, last_ms) << line;
        EXPECT_LE(ms, 4000) << line;
        EXPECT_GE(hz, 0) << line;
        last_ms = ms;
    }
}

TEST_F(E2e, AShotThatCannotBeWrittenEndsWithStatus3) {
    RunResult r = run("--headless --until=1000 --shot=100:no/such/dir/x.png");
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("no/such/dir/x.png"), std::string::npos) << r.err;
}

TEST_F(E2e, ASoundLogThatOpensButCannotBeWrittenEndsWithStatus2) {
    // Whether the run ends at --until or at the exit prompt's "Y".
    for (const char* keys : {"", "--keys='@1000 esc +300 y'"}) {
        RunResult r = run(std::string("--headless --until=5000 --sound-log=/dev/full ") + keys);
        EXPECT_EQ(r.status, 2) << keys;
        EXPECT_NE(r.err.find("/dev/full"), std::string::npos) << r.err;
    }
}

TEST_F(E2e, ARecordedSessionReplaysExactly) {
    // Keys, a stick that comes and moves, and a game started, so the settings
    // file is written; then the same again from the replay file.
    RunResult rec =
        run("--headless --record=session.txt --clock=1000000 --until=9000 --shot=8500:a.png "
            "--sound-log=a.log "
            "--keys='@1500 space +600 right +300 stick:20,128 +200 stick:128,128 +400 enter "
            "+900 button1-down +100 button1-up +300 key:4d+grey'");
    ASSERT_EQ(rec.status, 124) << rec.err;
    const std::string session = slurp(dir_ / "session.txt");
    EXPECT_EQ(session.rfind("miraboo-replay 1 program 2.2\n--machine=ega --clock=1000000\n", 0), 0u)
        << session;
    EXPECT_NE(session.find("\n@2100 right\n@2400 stick:20,128\n"), std::string::npos) << session;
    EXPECT_NE(session.find("\n@9000 end\n"), std::string::npos) << session;
    ASSERT_TRUE(fs::exists(dir_ / "miraboo.dat"));
    fs::rename(dir_ / "miraboo.dat", dir_ / "recorded.dat");

    RunResult again = run("--headless --replay=session.txt --shot=8500:b.png --sound-log=b.log");
    EXPECT_EQ(again.status, 124) << again.err;
    EXPECT_EQ(slurp(dir_ / "a.png"), slurp(dir_ / "b.png"));
    EXPECT_EQ(slurp(dir_ / "a.log"), slurp(dir_ / "b.log"));
    EXPECT_EQ(slurp(dir_ / "recorded.dat"), slurp(dir_ / "miraboo.dat"));

    // A session the player left ends the same way, at the same time; with no
    // --clock the file holds the real time the run started at.
    const auto before = std::chrono::system_clock::now();
    RunResult left = run("--headless --record=left.txt --keys='@1000 esc +300 y'");
    const auto after = std::chrono::system_clock::now();
    EXPECT_EQ(left.status, 0) << left.err;
    const std::string left_session = slurp(dir_ / "left.txt");
    EXPECT_NE(left_session.find(" exit\n"), std::string::npos);
    long long started_s = -1;
    ASSERT_EQ(std::sscanf(left_session.c_str(),
                          "miraboo-replay 1 program 2.2\n--machine=ega --clock=%lld", &started_s),
              1)
        << left_session;
    EXPECT_GE(started_s,
              std::chrono::duration_cast<std::chrono::seconds>(before.time_since_epoch()).count());
    EXPECT_LE(started_s,
              std::chrono::duration_cast<std::chrono::seconds>(after.time_since_epoch()).count());
    EXPECT_EQ(run("--headless --replay=left.txt").status, 0);
}

TEST_F(E2e, BadReplayFilesAndUnwritableRecordsEndWithStatus2BeforeRunning) {
    const std::string head = "miraboo-replay 1 program 2.2\n--machine=ega --clock=5\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", "bad.txt:0: empty file"},
        {"hello\n", "bad.txt:1: not a MIRABOO replay file"},
        {"miraboo-replay 2 program 2.2\n--machine=ega --clock=5\n@5 end\n", "bad.txt:1:"},
        {"miraboo-replay 1 program 2.3\n--machine=ega --clock=5\n@5 end\n", "another version"},
        {"miraboo-replay 1 program 2.2\n--machine=vga --clock=5\n@5 end\n", "bad.txt:2:"},
        {"miraboo-replay 1 program 2.2\n--machine=ega\n@5 end\n", "bad.txt:2:"},
        {head + "@10 space\n@20 bogus\n@30 end\n", "bad.txt:4: unknown key 'bogus'"},
        {head + "@10 space\n@5 enter\n@30 end\n", "bad.txt:4: time goes back"},
        {head + "@10 space enter\n@30 end\n", "bad.txt:3:"},
        {head + "space\n@30 end\n", "bad.txt:3:"},
        {head + "@10 space\n@20 ent", "bad.txt:4:"},
        {head + "@10 space\n", "without its end line"},
        {head + "@10 end\n@20 space\n", "bad.txt:4: input after the end line"},
    };
    for (const auto& [text, named] : cases) {
        std::ofstream(dir_ / "bad.txt", std::ios::binary) << text;
        RunResult r = run("--headless --replay=bad.txt");
        EXPECT_EQ(r.status, 2) << text;
        EXPECT_NE(r.err.find(named), std::string::npos) << text << ": " << r.err;
        EXPECT_FALSE(fs::exists(dir_ / "miraboo.dat")) << text;
    }
    for (const char* args :
         {"--headless --replay=missing.txt", "--headless --record=no/such/r.txt",
          "--headless --replay=bad.txt --machine=cga", "--headless --replay=bad.txt --keys=a"}) {
        RunResult r = run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_FALSE(r.err.empty()) << args;
        EXPECT_FALSE(fs::exists(dir_ / "miraboo.dat")) << args;
    }
    RunResult help = run("--help");
    for (const char* name : {"--record=", "--replay="})
        EXPECT_NE(help.out.find(name), std::string::npos) << name;
}

}  // namespace
