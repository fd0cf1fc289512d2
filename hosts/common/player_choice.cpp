/*
 * Decides which names a run offers and turns names into text the font can show. A replay's names
 * come from the caller, the others from the players file, which is looked up by a relative name,
 * so the functions that read it depend on the current directory and belong before
 * enter_player_folder changes it.
 */
#include "hosts/common/player_choice.h"

#include <cstdio>

#include "hosts/common/players.h"
#include "hosts/common/user_data.h"

namespace hosts {

namespace {

// The letter without its mark of U+00C0 .. U+017F ('?' for the two signs
// there, the multiplication and division signs).
constexpr char latin_letters[] =
    "AAAAAAACEEEEIIIIDNOOOOO?OUUUUYTs"   // U+00C0
    "aaaaaaaceeeeiiiidnooooo?ouuuuyty"   // U+00E0
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGg"   // U+0100
    "GgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlL"   // U+0120
    "lLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSs"   // U+0140
    "SsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";  // U+0160

// The next character of s at *i (advanced past it); U+FFFD for a bad byte.
char32_t next_char(std::string_view s, size_t* i) {
    const unsigned char lead = static_cast<unsigned char>(s[*i]);
    ++*i;
    if (lead < 0x80) return lead;
    const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (more == 0) return 0xFFFD;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three more bytes.
    // C3 A9 gives 3 here, then 0xE9.
    char32_t c = lead & (0x3F >> more);
    for (int k = 0; k < more; ++k, ++*i) {
        // The byte that breaks a sequence is not consumed, so the next call reads it as a
        // character of its own.
        if (*i >= s.size() || (static_cast<unsigned char>(s[*i]) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(s[*i]) & 0x3F);
    }
    return c;
}

bool combining_mark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF);
}

}  // namespace

std::string pc_font_text(std::string_view utf8) {
    std::string shown;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = next_char(utf8, &i);
        // U+00E9 lands at index 0x29 of the table, an 'e'. Control characters, and the U+FFFD of a
        // bad byte, come out as '?'.
        if (c >= 0x20 && c < 0x7F)
            shown += static_cast<char>(c);
        else if (c >= 0xC0 && c <= 0x17F)
            shown += latin_letters[c - 0xC0];
        else if (!combining_mark(c))
            shown += '?';
    }
    return shown;
}

bool may_offer_players(const Options& o) {
    return o.player.empty() && (!o.replay.empty() || !read_players_file(players_file_name).empty());
}

bool players_to_offer(const Options& o, const std::vector<std::string>& replay_players,
                      std::vector<std::string>* offered, std::string* error) {
    offered->clear();
    if (!o.replay.empty()) {
        // A replay that offers no players may go with --player; the list then stays empty.
        if (!replay_players.empty() && !o.player.empty()) {
            *error = "option --player cannot go with --replay of " + o.replay +
                     ", whose file offers the players";
            return false;
        }
        *offered = replay_players;
        return true;
    }
    if (o.player.empty()) *offered = read_players_file(players_file_name);
    return true;
}

void enter_player_folder(const std::string& name) {
    const std::string trouble = enter_user_data_folder(player_folder(name));
    // The caller gets no sign of the trouble; only stderr does.
    if (!trouble.empty()) std::fprintf(stderr, "miraboo: %s\n", trouble.c_str());
}

}  // namespace hosts
