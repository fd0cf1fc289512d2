// The players a run offers, and their names as the PC's font shows them.
#include "hosts/common/player_choice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/in_temp_dir.h"

namespace {

// Each letter gives one character, so ß becomes a single s, and a letter the font lacks gives one
// ? however many bytes it takes: three for 李小龍, not nine. A combining mark gives nothing.
TEST(PlayerChoice, NamesAsThePcFontShowsThem) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"Anna", "Anna"},
        {"Ben Li-2", "Ben Li-2"},
        {"Zoë", "Zoe"},              // a letter of the upper half
        {"Zoe\xCC\x88", "Zoe"},      // e and a combining diaeresis
        {"Łucja Ősz", "Lucja Osz"},  // Latin Extended-A
        {"ÀÞßÿſ", "ATsys"},          // the ends of the table
        {"Маша", "????"},            // no Cyrillic in the font
        {"李小龍", "???"},
        {"\xFF"
         "A",
         "?A"},  // a bad byte
    };
    for (const auto& c : cases) EXPECT_EQ(hosts::pc_font_text(c.name), c.shown) << c.name;
}

TEST(PlayerChoice, OffersThePlayersFileOrTheReplaysPlayersButNoneWithPlayer) {
    testing_support::InTempDir temp;
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // it is read. Of its four lines two count: ../x is no valid name and the second Anna is a
    // repeat.
    std::ofstream("players.txt") << "Anna\n../x\nBen Li\nAnna\n";
    const std::vector<std::string> listed = {"Anna", "Ben Li"}, replayed = {"Cleo"};
    struct Case {
        const char* what;
        const char* player;
        const char* replay;
        std::vector<std::string> replay_players;
        bool ok;
        std::vector<std::string> offered;
    };
    const Case cases[] = {
        {"the players file", "", "", {}, true, listed},
        {"--player", "Anna", "", {}, true, {}},
        {"a replay's players", "", "s.txt", replayed, true, replayed},
        {"a replay offering none", "", "s.txt", {}, true, {}},
        {"--player with a replay offering none", "Anna", "s.txt", {}, true, {}},
        {"--player with a replay offering players", "Anna", "s.txt", replayed, false, {}},
    };
    for (const Case& c : cases) {
        hosts::Options o;
        o.player = c.player;
        o.replay = c.replay;
        // Filled beforehand so that a call which appends, or which leaves the list alone when
        // there is nobody to offer, fails the comparison.
        std::vector<std::string> offered = {"left over"};
        std::string error;
        EXPECT_EQ(hosts::players_to_offer(o, c.replay_players, &offered, &error), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(offered, c.offered) << c.what;
        } else {
            EXPECT_NE(error.find("--player"), std::string::npos) << error;
        }
        // This function is not told the replay's players, so it answers yes even for a replay that
        // offers none; among these cases only --player makes it say no.
        EXPECT_EQ(hosts::may_offer_players(o), *c.player == 0) << c.what;
    }
    // Opening the file again empties it first. The one line left is no valid name, so there is
    // nobody to offer even without --player.
    std::ofstream("players.txt") << "../x\n";
    EXPECT_FALSE(hosts::may_offer_players(hosts::Options{}));
}

}  // namespace
