// "Who is playing?" on the host's side: which players the program offers at
// start-up (the players file's names when no --player is given, or the names a
// replay file offered), the names as the PC's font shows them, and entering
// the chosen player's folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/options.h"

namespace hosts {

// The text as the PC's 8x8 font (printable ASCII) shows it: ASCII as itself;
// a Latin letter with a mark (U+00C0 to U+017F: "é", "ł", "Ş") as its letter
// without the mark, and "ß" as "s"; a combining mark dropped; any other
// character (another script, a sign) as '?'. One character for each kept.
std::string pc_font_text(std::string_view utf8);

// Whether the run may offer players, so that files the command line names
// must keep their place when the current directory changes: no --player, and
// a replay file (which says), or a players file in the current directory
// listing at least one name.
bool may_offer_players(const Options& o);

// The players a run offers: none with --player, a replay's own (from its
// file) with --replay, else those of the players file in the current
// directory. False and *error when a replay offering players is given with --player.
bool players_to_offer(const Options& o, const std::vector<std::string>& replay_players,
                      std::vector<std::string>* offered, std::string* error);

// Makes the player's folder the current directory (as --player does); says
// on stderr, in one line, when the settings cannot be kept there.
void enter_player_folder(const std::string& name);

}  // namespace hosts
