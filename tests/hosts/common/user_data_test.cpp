// The user's data folder that --user-data keeps the settings file in.
#include "hosts/common/user_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/in_temp_dir.h"

namespace {

namespace fs = std::filesystem;

// An XDG folder that is unset, empty or relative is passed over for the home folder, and a
// relative home is refused too. An empty result means there is no usable folder.
TEST(UserData, FolderFromXdgDataHomeElseHome) {
    struct Case {
        const char *xdg, *home, *folder;
    };
    const Case cases[] = {
        {"/x/data", "/home/kid", "/x/data/miraboo"},
        {nullptr, "/home/kid", "/home/kid/.local/share/miraboo"},
        {"", "/home/kid", "/home/kid/.local/share/miraboo"},
        {"relative/data", "/home/kid", "/home/kid/.local/share/miraboo"},
        {nullptr, nullptr, ""},
        {"", "", ""},
        {"relative", "also/relative", ""},
    };
    // Null stands for an unset variable and must be replaced before printing, as streaming a null
    // char pointer is undefined.
    for (const Case& c : cases)
        EXPECT_EQ(hosts::user_data_folder(c.xdg, c.home), fs::path(c.folder))
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
}

TEST(UserData, MissingFoldersAreMadeAndEntered) {
    testing_support::InTempDir temp;
    const fs::path folder = temp.path() / "a" / "b" / "miraboo";
    // An empty string means success; otherwise the text returned is the message for the user.
    EXPECT_EQ(hosts::enter_user_data_folder(folder), "");
    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder));
    // Entering it again, now that it exists, is just as good.
    fs::current_path(temp.path());
    EXPECT_EQ(hosts::enter_user_data_folder(folder), "");
    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder));
}

TEST(UserData, AFolderThatCannotBeMadeLeavesNowhereToWrite) {
    testing_support::InTempDir temp;
    { std::ofstream("in-the-way") << "a file, not a folder"; }
    // The parent is a plain file, so creating the folder fails whatever permissions the test runs
    // with.
    const fs::path folder = temp.path() / "in-the-way" / "miraboo";
    const std::string trouble = hosts::enter_user_data_folder(folder);
    EXPECT_NE(trouble.find(folder.string()), std::string::npos) << trouble;
    EXPECT_NE(trouble.find("in memory"), std::string::npos) << trouble;
    EXPECT_EQ(trouble.find('\n'), std::string::npos) << trouble;
    // Neither here nor back in the folder the game started in does a file appear.
    EXPECT_FALSE(std::ofstream("miraboo.dat").is_open());
    EXPECT_FALSE(fs::exists(temp.path() / "miraboo.dat"));
    EXPECT_FALSE(fs::exists("miraboo.dat"));
}

// Relative paths are tied to the folder current at the call, so anchoring has to come before
// enter_user_data_folder changes that folder.
TEST(UserData, CommandLinePathsKeepTheirMeaning) {
    testing_support::InTempDir temp;
    hosts::Options o;
    o.shots = {{10, "shot.png"}, {20, "/abs/other.png"}};
    o.sound_log = "sound.log";
    o.record = "session.txt";
    o.replay = "../old/session.txt";
    hosts::anchor_paths(o);
    EXPECT_EQ(fs::path(o.shots[0].path), fs::current_path() / "shot.png");
    EXPECT_EQ(o.shots[1].path, "/abs/other.png");
    EXPECT_EQ(fs::path(o.sound_log), fs::current_path() / "sound.log");
    EXPECT_EQ(fs::path(o.record), fs::current_path() / "session.txt");
    // The ".." is kept as written: paths compare by their text, so the old folder needn't exist.
    EXPECT_EQ(fs::path(o.replay), fs::current_path() / "../old/session.txt");
    hosts::Options none;
    hosts::anchor_paths(none);
    // Empty means the option wasn't given. Joined to the current folder it would become a path and
    // look like a request.
    EXPECT_TRUE(none.record.empty() && none.replay.empty() && none.sound_log.empty());
}

}  // namespace
