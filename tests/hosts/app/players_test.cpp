// The executable with players named in players.txt and no --player: it opens
// on "who is playing?", and the digit typed there enters that player's folder
// (the settings file and the record land there, the record names the
// player); the replay file carries the players offered, so its replay shows
// the same screens from the same keys, without the players file. With no good
// name in the file, or with --player, the run is the same as without players.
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

std::string slurp(const fs::path& path) {
    return testing_support::read_whole_file(path);
}

void write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class PlayersRun : public testing::Test {
   protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "miraboo-players-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // A fresh folder under the test's own.
    fs::path folder(const std::string& name) {
        fs::create_directories(root_ / name);
        return root_ / name;
    }

    // Runs the executable headless in dir; the exit status.
    int run(const fs::path& dir, const std::string& args) {
        return testing_support::run_miraboo(dir, "--headless " + args).status;
    }

    fs::path root_;
};

constexpr char play[] =
    "--clock=1000000 --keys='@300 2 @1500 space @3000 space' --shot=200:who.png "
    "--shot=1400:title.png --shot=4000:game.png --sound-log=sound.txt --until=6000";

TEST_F(PlayersRun, OpensOnWhoIsPlayingAndTheDigitEntersThatPlayersFolder) {
    const fs::path dir = folder("named"), plain = folder("plain");
    write(dir / "players.txt", "Anna\nBen Li\n");
    ASSERT_EQ(run(dir, std::string(play) + " --record=session.txt"), 124) << slurp(dir / "err.txt");
    ASSERT_EQ(run(plain, play), 124);

    EXPECT_NE(slurp(dir / "who.png"), slurp(plain / "who.png")) << "the title came first";
    EXPECT_TRUE(fs::exists(dir / "players" / "Ben Li" / "miraboo.dat"));
    EXPECT_FALSE(fs::exists(dir / "miraboo.dat"));
    EXPECT_FALSE(fs::exists(dir / "players" / "Anna"));
    const std::string record = slurp(dir / "players" / "Ben Li" / "miraboo-record.csv");
    EXPECT_NE(record.find(",Ben Li,EQUATION,start,"), std::string::npos) << record;
    EXPECT_FALSE(fs::exists(dir / "miraboo-record.csv"));
    // The shots and the sound log stay where the run started.
    for (const char* file : {"title.png", "game.png", "sound.txt"})
        EXPECT_TRUE(fs::exists(dir / file)) << file;

    // The replay, where no players file is: the same screens and sounds.
    const std::string session = slurp(dir / "session.txt");
    EXPECT_EQ(session.rfind("miraboo-replay 1 program 2.2\n"
                            "--machine=ega --clock=1000000 --players=Anna,Ben+Li\n",
                            0),
              0u)
        << session;
    const fs::path again = folder("again");
    fs::copy_file(dir / "session.txt", again / "session.txt");
    ASSERT_EQ(run(again,
                  "--replay=session.txt --shot=200:who.png --shot=1400:title.png "
                  "--shot=4000:game.png --sound-log=sound.txt --until=6000"),
              124)
        << slurp(again / "err.txt");
    for (const char* file : {"who.png", "title.png", "game.png", "sound.txt"})
        EXPECT_EQ(slurp(again / file), slurp(dir / file)) << file;
    EXPECT_TRUE(fs::exists(again / "players" / "Ben Li" / "miraboo.dat"));
}

TEST_F(PlayersRun, WithoutAGoodNameOrWithPlayerTheRunIsAsWithoutPlayers) {
    const fs::path plain = folder("plain");
    ASSERT_EQ(run(plain, std::string(play) + " --record=session.txt"), 124);
    struct Case {
        const char* what;
        const char* players_file;  // null: none
        const char* more;
    };
    const Case cases[] = {
        {"an empty players file", "", ""},
        {"only lines that name no one", "../Anna\n Ben\n\n", ""},
        {"--player with players named", "Anna\nBen Li\n", " --player=Cleo"},
    };
    for (const Case& c : cases) {
        const fs::path dir = folder(c.what);
        write(dir / "players.txt", c.players_file);
        ASSERT_EQ(run(dir, std::string(play) + " --record=session.txt" + c.more), 124) << c.what;
        for (const char* file : {"who.png", "title.png", "game.png", "sound.txt", "session.txt"})
            EXPECT_EQ(slurp(dir / file), slurp(plain / file)) << c.what << ": " << file;
    }
}

TEST_F(PlayersRun, AReplayOfferingPlayersTakesNoPlayer) {
    const fs::path dir = folder("replay");
    write(dir / "session.txt",
          "miraboo-replay 1 program 2.2\n--machine=ega --clock=1000000 --players=Anna\n"
          "@300 1\n@1000 end\n");
    EXPECT_EQ(run(dir, "--replay=session.txt --player=Anna"), 2);
    EXPECT_NE(slurp(dir / "err.txt").find("--player cannot go with --replay"), std::string::npos)
        << slurp(dir / "err.txt");
    write(dir / "bad.txt",
          "miraboo-replay 1 program 2.2\n--machine=ega --clock=1000000 --players=An/na\n"
          "@1000 end\n");
    EXPECT_EQ(run(dir, "--replay=bad.txt"), 2);
}

}  // namespace
