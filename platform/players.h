// The players the host offers at start-up, and the one the program is told
// was chosen. The host hands the names in (as the PC's font is to show them)
// with what to do once one is chosen (enter that player's folder); the
// program never reads the players' files itself. With none offered the
// program starts as it always did.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Offers names (each in the PC's character set, as the screen shows it;
// empty: none offered); chosen is called with the index of the one chosen.
// Replaces what was offered before.
void offer_players(std::vector<std::string> names, std::function<void(size_t index)> chosen);
// The names offered; empty when none are.
const std::vector<std::string>& players_offered();
// Tells the host that the player at index (of players_offered) is playing.
// Nothing for an index past the names.
void choose_player(size_t index);

}  // namespace platform
