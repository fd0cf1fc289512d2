// The child lock (--lock) of the miraboo executable, run headless: ESC and Y in
// the menus do not leave, Shift+Ctrl+Esc lifts the lock and reaches the game as
// no key, and a locked session replays exactly.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/miraboo_run.h"

namespace {

namespace fs = std::filesystem;

using testing_support::read_whole_file;

class Lock : public ::testing::Test {
   protected:
    void SetUp() override {
        std::string templ = (fs::temp_directory_path() / "miraboo-lock-XXXXXX").string();
        ASSERT_NE(mkdtemp(templ.data()), nullptr);
        dir_ = templ;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // The exit status of a headless run in the temporary directory, the
    // calendar pinned unless a replay file sets it; args as the shell reads them.
    int run(const std::string& args) {
        const std::string clock =
            args.find("--replay=") == std::string::npos ? "--clock=1700000000 " : "";
        return testing_support::run_miraboo(dir_, "--headless --no-record " + clock + args).status;
    }
    std::string file(const std::string& name) { return read_whole_file(dir_ / name); }
    fs::path dir_;
};

// Shift+Ctrl+Esc as a window or a page types it: the modifiers held, the key.
const std::string lift = "held:lshift+ctrl key:01+shift+ctrl held:none";

TEST_F(Lock, EscAndYesInAMenuLeaveOnlyWhenUnlocked) {
    const struct {
        const char* options;
        int status;
    } cases[] = {
        {"", 0}, {"--lock", 124},  // the exit prompt never came; --until ended the run
    };
    for (const auto& c : cases) {
        const std::string keys = "--until=8000 --keys='@1000 esc +300 y +2000 esc +300 y'";
        EXPECT_EQ(run(std::string(c.options) + " " + keys), c.status) << c.options;
    }
}

TEST_F(Lock, ShiftCtrlEscLiftsTheLockAndIsNoKeyToTheGame) {
    // Locked, the lifting key changes no screen: the same as only its
    // modifiers going down and up, where an ESC would have opened the prompt.
    ASSERT_EQ(run("--lock --until=5000 --shot=4000:lifted.png --keys='@3000 " + lift + "'"), 124);
    ASSERT_EQ(
        run("--until=5000 --shot=4000:held.png --keys='@3000 held:lshift+ctrl +100 held:none'"),
        124);
    EXPECT_EQ(file("lifted.png"), file("held.png"));
    // Lifted, ESC and Y leave.
    EXPECT_EQ(run("--lock --until=8000 --keys='@3000 " + lift + " +300 esc +300 y'"), 0);
    // Unlocked, the same key is an ESC like any other: Y at the prompt leaves.
    EXPECT_EQ(run("--until=8000 --keys='@3000 " + lift + " +300 y'"), 0);
}

TEST_F(Lock, ALockedSessionReplaysExactly) {
    // Locked ESC and Y, the lock lifted, then ESC and Y: recorded, replayed.
    const std::string keys =
        "--keys='@1000 esc +300 y +1000 " + lift + " +1000 alt-m +1500 esc +300 y'";
    ASSERT_EQ(run("--lock --record=session.txt --shot=1800:a.png --sound-log=a.log " + keys), 0);
    const std::string session = file("session.txt");
    EXPECT_NE(session.find("\n@0 lock\n"), std::string::npos) << session;
    EXPECT_NE(session.find(" key:01+shift+ctrl\n"), std::string::npos) << session;
    EXPECT_NE(session.find(" exit\n"), std::string::npos) << session;
    EXPECT_EQ(run("--replay=session.txt --shot=1800:b.png --sound-log=b.log"), 0);
    EXPECT_EQ(file("a.png"), file("b.png"));
    EXPECT_EQ(file("a.log"), file("b.log"));
}

}  // namespace
