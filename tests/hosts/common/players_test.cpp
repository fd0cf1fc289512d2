// The players: their names, the players file and its editing.
#include "hosts/common/players.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/in_temp_dir.h"
#include "support/practice_csv.h"

namespace {

namespace fs = std::filesystem;

// Repeats the whole string, not a byte, so a character of several bytes stays intact. An n of 0
// gives an empty string.
std::string times(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(Players, NamesAcceptedAndRefused) {
    const std::string accepted[] = {
        "Anna", "Zoë", "李雷", "Jean-Luc", "a b", "Ola 2", "7", "Ольга", "Ηλέκτρα", "שירה", "مريم",
        "नमस्ते",                                             // Devanagari letters
                                                            // with their vowel sign
                                                            // and virama
        "Zoe\xcc\x88",                                      // "Zoë" with a combining diaeresis
        "さくら", "민준", times("a", 20), times("李", 20),  // 20 characters, 60 bytes
    };
    // An empty fault is how player_name_fault says that a name is good.
    for (const std::string& name : accepted) EXPECT_EQ(hosts::player_name_fault(name), "") << name;
    // Each name is paired with a piece of the reason expected. The length given for "a\0b"
    // matters: without it the string would end at the zero byte and be the plain name "a". The
    // emoji is valid UTF-8 and so is refused for its kind, while the broken sequences are refused
    // for their encoding. A newline counts as a control character, not as a space.
    const std::pair<std::string, const char*> refused[] = {
        {"", "empty"},
        {times("a", 21), "21 characters"},
        {times("李", 21), "21 characters"},
        {"../x", "no letter"},
        {"..", "no letter"},
        {"a/b", "no letter"},
        {" x", "space"},
        {"x ", "space"},
        {"\n", "control"},
        {"ab\x01", "control"},
        {std::string("a\0b", 3), "control"},
        {"a_b", "no letter"},
        {"a.b", "no letter"},
        {"\xf0\x9f\x98\x80", "no letter"},  // an emoji
        {"\xcc\x88"
         "a",
         "no letter"},  // a combining mark with no letter before it
        {"\xff", "UTF-8"},
        {"\xc3", "UTF-8"},          // cut short
        {"\xc0\xaf", "UTF-8"},      // an overlong '/'
        {"\xed\xa0\x80", "UTF-8"},  // a surrogate
    };
    for (const auto& [name, why] : refused) {
        const std::string fault = hosts::player_name_fault(name);
        EXPECT_NE(fault.find(why), std::string::npos) << "'" << name << "': " << fault;
    }
    // A name of 500 characters must not fill the screen: the message keeps its beginning and stays
    // under 160 bytes in all.
    const std::string message =
        hosts::bad_player_name_message("--player", times("/", 500), "it is bad");
    EXPECT_LT(message.size(), 160u);
    EXPECT_NE(message.find("bad --player name '////"), std::string::npos) << message;
}

TEST(Players, TheFileKeepsGoodNamesOnceInOrder) {
    // Three names survive. The \r of the first line is dropped; bad/name, " li" and "Jean-Luc "
    // are refused, the last two for their outer spaces, which are not trimmed away; blank lines
    // and the # line are skipped; the second Anna is a repeat. The last line counts although no
    // line end follows it.
    const std::string text =
        "Anna\r\nbad/name\n\n   \n# the children\nZoë\nAnna\n li\nJean-Luc \n李雷";
    EXPECT_EQ(hosts::read_player_names(text), (std::vector<std::string>{"Anna", "Zoë", "李雷"}));
    EXPECT_TRUE(hosts::read_player_names("").empty());
    testing_support::InTempDir dir;
    EXPECT_TRUE(hosts::read_players_file("players").empty());  // none yet
}

TEST(Players, AddingAndRemovingEditsTheFileAndKeepsHandWrittenLines) {
    testing_support::InTempDir dir;
    const std::string list = hosts::players_file_name;
    bool ok = false;
    EXPECT_NE(hosts::add_player(list, "Anna", &ok).find("added Anna"), std::string::npos);
    EXPECT_TRUE(ok);
    EXPECT_EQ(testing_support::read_whole_file(list), "Anna\n");
    // A parent's own lines, without a last line end.
    { std::ofstream(list, std::ios::binary) << "Anna\r\n# our kids\r\nZoë"; }
    // The last line has no end, so one must be written before the new name, or the two would run
    // together as Zoë李雷. The \r\n of the older lines stays as it was, and the new line ends in \n.
    hosts::add_player(list, "李雷", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(testing_support::read_whole_file(list), "Anna\r\n# our kids\r\nZoë\n李雷\n");
    // Adding a name already listed counts as success and leaves the file's bytes unchanged.
    EXPECT_NE(hosts::add_player(list, "Zoë", &ok).find("already"), std::string::npos);
    EXPECT_TRUE(ok);
    EXPECT_EQ(testing_support::read_whole_file(list), "Anna\r\n# our kids\r\nZoë\n李雷\n");

    // The player's folder gets a file before the removal, to show that remove_player takes the
    // name off the list and leaves the saved game where it is.
    fs::create_directories(hosts::player_folder("Anna"));
    { std::ofstream(hosts::player_folder("Anna") / "miraboo.dat") << "kept"; }
    const std::string said = hosts::remove_player(list, "Anna", &ok);
    EXPECT_TRUE(ok);
    EXPECT_NE(said.find("removed Anna"), std::string::npos) << said;
    // Anna's line goes together with its \r\n, and the other lines keep their bytes and order.
    EXPECT_EQ(testing_support::read_whole_file(list), "# our kids\r\nZoë\n李雷\n");
    EXPECT_EQ(testing_support::read_whole_file(hosts::player_folder("Anna") / "miraboo.dat"),
              "kept");
    // Removing a name that is not listed also counts as success, with a message that says so.
    EXPECT_NE(hosts::remove_player(list, "Anna", &ok).find("not in"), std::string::npos);
    EXPECT_TRUE(ok);
    EXPECT_EQ(hosts::read_players_file(list), (std::vector<std::string>{"Zoë", "李雷"}));
    for (const char* name : {"Zoë", "李雷"}) hosts::remove_player(list, name, &ok);
    // With the last name gone the file remains, holding the hand-written comment.
    EXPECT_EQ(testing_support::read_whole_file(list), "# our kids\r\n");
    EXPECT_EQ(hosts::player_folder("Zoë"), fs::path("players") / "Zoë");
}

TEST(Players, AFileThatCannotBeWrittenIsSaidAndLeavesNothing) {
    testing_support::InTempDir dir;
    fs::create_directory(hosts::players_file_name);  // a folder in the file's way
    for (const bool add : {true, false}) {
        // Starts as true, so the check below passes only if the call itself reports the failure.
        bool ok = true;
        const std::string said = add ? hosts::add_player(hosts::players_file_name, "Anna", &ok)
                                     : hosts::remove_player(hosts::players_file_name, "Anna", &ok);
        EXPECT_FALSE(ok) << said;
        EXPECT_NE(said.find("cannot write"), std::string::npos) << said;
    }
    // Reading is forgiving where writing is not: a folder in the file's place reads as no players.
    EXPECT_TRUE(hosts::read_players_file(hosts::players_file_name).empty());
    EXPECT_TRUE(fs::is_directory(hosts::players_file_name));
    // The iterator leaves out . and .., so the one entry is the folder made above; a half-written
    // file left behind would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

}  // namespace
