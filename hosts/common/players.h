// The players: each child who plays under a name keeps the settings file and
// the practice record in players/NAME/ under the settings place (--player),
// and the names are listed in the file players.txt there, one a line, which a
// parent may edit by hand (--add-player, --remove-player). (The list cannot
// be a file "players": that is the players' folder.)
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hosts {

// The list's file name and the players' folder, in the settings place.
inline constexpr const char* players_file_name = "players.txt";
inline constexpr const char* players_folder_name = "players";

// The longest name, in characters (Unicode code points).
inline constexpr size_t max_player_name_chars = 20;

// Empty when name is a good player's name, else why not, in a short clause
// ("has 21 characters, at most 20"). A good name is valid UTF-8 of 1 to 20
// characters, each a letter, a combining mark after a letter (as in a
// decomposed "ë" or a Devanagari vowel sign), an ASCII digit 0-9, a space or
// a hyphen, and neither starts nor ends with a space. So it never holds '.',
// '/', NUL or a control character, and can never name a folder outside its
// own. Letters are those of the main letter blocks: Latin (with its
// extensions and IPA), Greek, Cyrillic, Armenian, Hebrew, Arabic, the Indic
// scripts from Devanagari to Malayalam, Sinhala, Thai, Lao, Tibetan, Georgian,
// Hangul, Ethiopic, Hiragana, Katakana, Bopomofo and the CJK ideographs
// (unified, extension A and the compatibility block); other scripts are not
// yet taken.
std::string player_name_fault(std::string_view name);

// The message a name refused for option gets: "bad --player name 'NAME':
// WHY (a name is ...)", one short line whatever the name.
std::string bad_player_name_message(std::string_view option, std::string_view name,
                                    const std::string& fault);

// The folder of a player's settings and record, relative to the settings place.
std::filesystem::path player_folder(const std::string& name);

// The names in the players file's text, in order: one a line ("\n" or
// "\r\n"); a line that is no good name, and a name listed again, is skipped.
std::vector<std::string> read_player_names(std::string_view text);

// The players listed in the file at path (none when it is missing).
std::vector<std::string> read_players_file(const std::filesystem::path& path);

// Adds name to the players file at path (made when missing), keeping its
// other lines as they are. Returns what happened, in one line for the user
// ("added Anna to ..."; "Anna is already in ..."), and sets *ok false when
// the file cannot be written (the line then says why).
std::string add_player(const std::filesystem::path& path, const std::string& name, bool* ok);

// Takes each line naming name out of the players file at path, keeping the
// other lines (and the player's folder) as they are; like add_player.
std::string remove_player(const std::filesystem::path& path, const std::string& name, bool* ok);

}  // namespace hosts
