#include "hosts/common/players.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>

#include "hosts/common/excerpt.h"
#include "hosts/common/whole_file.h"

namespace hosts {

namespace fs = std::filesystem;

namespace {

struct Range {
    char32_t first, last;
};

// The letters of the main letter blocks (see players.h), a few unassigned
// code points inside them included.
constexpr Range letter_ranges[] = {
    {0x0041, 0x005A}, {0x0061, 0x007A}, {0x00AA, 0x00AA}, {0x00B5, 0x00B5},
    {0x00BA, 0x00BA}, {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x02AF},  // Latin, IPA
    {0x0386, 0x0386}, {0x0388, 0x03FF},                                      // Greek
    {0x0400, 0x0481}, {0x048A, 0x052F},                                      // Cyrillic
    {0x0531, 0x0556}, {0x0561, 0x0587},                                      // Armenian
    {0x05D0, 0x05EA}, {0x05F0, 0x05F2},                                      // Hebrew
    {0x0620, 0x064A}, {0x066E, 0x066F}, {0x0671, 0x06D3}, {0x06D5, 0x06D5},  // Arabic
    {0x06FA, 0x06FC}, {0x0D85, 0x0DC6},                                      // Sinhala
    {0x0E01, 0x0E30}, {0x0E32, 0x0E33}, {0x0E40, 0x0E46},                    // Thai
    {0x0E81, 0x0EB0}, {0x0EB2, 0x0EB3}, {0x0EBD, 0x0EC6},                    // Lao
    {0x0F40, 0x0F6C},                                                        // Tibetan
    {0x10A0, 0x10C5}, {0x10D0, 0x10FA}, {0x10FC, 0x10FF},                    // Georgian
    {0x1100, 0x11FF},                                                        // Hangul Jamo
    {0x1200, 0x135A},                                                        // Ethiopic
    {0x1E00, 0x1EFF}, {0x1F00, 0x1FBC},  // Latin Extended Additional, Greek Extended
    {0x3041, 0x3096}, {0x309D, 0x309F},  // Hiragana
    {0x30A1, 0x30FA}, {0x30FC, 0x30FF},  // Katakana
    {0x3105, 0x312F},                    // Bopomofo
    {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},  // CJK ideographs
    {0xAC00, 0xD7A3},                    // Hangul syllables
    {0xF900, 0xFAFF},                    // CJK compatibility ideographs
};

// The combining marks that may follow a letter in those scripts.
constexpr Range mark_ranges[] = {
    {0x0300, 0x036F}, {0x0483, 0x0487},                                      // diacritics
    {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2}, {0x05C4, 0x05C5},  // Hebrew
    {0x05C7, 0x05C7}, {0x064B, 0x065F}, {0x0670, 0x0670},                    // Arabic
    {0x0D81, 0x0D83}, {0x0DCA, 0x0DDF},                                      // Sinhala
    {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},                    // Thai
    {0x0EB1, 0x0EB1}, {0x0EB4, 0x0EBC}, {0x0EC8, 0x0ECD},                    // Lao
    {0x0F71, 0x0F84}, {0x3099, 0x309A},  // Tibetan, kana voicing
};

bool in(const Range* begin, const Range* end, char32_t c) {
    return std::any_of(begin, end, [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// The Indic blocks from Devanagari (U+0900) to Malayalam (U+0D7F) share one
// layout: letters at offsets 04..39, 3D, 58..61 and 72..7F of each 128;
// vowel signs and other marks at 00..03, 3A..3C, 3E..57 but 50, 62..63.
enum class Kind { other, letter, mark };
Kind indic_kind(char32_t c) {
    const unsigned at = static_cast<unsigned>(c) & 0x7F;
    if ((at >= 0x04 && at <= 0x39) || at == 0x3D || (at >= 0x58 && at <= 0x61) || at >= 0x72)
        return Kind::letter;
    if (at <= 0x03 || (at >= 0x3A && at <= 0x57 && at != 0x3D && at != 0x50) || at == 0x62 ||
        at == 0x63)
        return Kind::mark;
    return Kind::other;
}

Kind kind_of(char32_t c) {
    if (c >= 0x0900 && c <= 0x0D7F) return indic_kind(c);
    if (in(std::begin(letter_ranges), std::end(letter_ranges), c)) return Kind::letter;
    if (in(std::begin(mark_ranges), std::end(mark_ranges), c)) return Kind::mark;
    return Kind::other;
}

// The next character of s at *i (advanced past it); nullopt for bad UTF-8
// (a stray or missing continuation byte, an overlong form, a surrogate, or
// past U+10FFFF).
std::optional<char32_t> next_char(std::string_view s, size_t* i) {
    const auto byte = [&s](size_t at) { return static_cast<unsigned char>(s[at]); };
    const unsigned char lead = byte(*i);
    int more;
    char32_t c;
    if (lead < 0x80) {
        ++*i;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2, c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3, c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    for (int k = 1; k <= more; ++k) {
        if (*i + k >= s.size() || (byte(*i + k) & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (byte(*i + k) & 0x3F);
    }
    const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (c < least[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    *i += static_cast<size_t>(more) + 1;
    return c;
}

// The text of the file at path; *found false when there is none, *file
// false when something else (a folder) is in its place.
std::string read_whole(const fs::path& path, bool* found, bool* file) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    *found = fs::exists(status);
    *file = !*found || fs::is_regular_file(status);
    if (!*found || !*file) return {};
    std::string text;
    read_whole_file(path.string(), &text);
    return text;
}

// The lines of text without their ends ("\n" or "\r\n").
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Writes text as the whole file at path: a temporary file of this process's
// own beside it, renamed into place, so a reader always finds a whole file.
std::string write_whole(const fs::path& path, const std::string& text) {
    const fs::path temporary = path.string() + ".new-" + std::to_string(getpid());
    if (!write_whole_file(temporary.string(), text)) {
        const std::string why = std::strerror(errno);
        std::error_code ec;
        fs::remove(temporary, ec);
        return "cannot write " + temporary.string() + ": " + why;
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (!ec) return {};
    fs::remove(temporary, ec);
    return "cannot write " + path.string() + ": " + ec.message();
}

}  // namespace

std::string player_name_fault(std::string_view name) {
    if (name.empty()) return "it is empty";
    size_t chars = 0;
    Kind before = Kind::other;
    for (size_t i = 0; i < name.size();) {
        const std::optional<char32_t> c = next_char(name, &i);
        if (!c) return "it is not UTF-8 text";
        ++chars;
        Kind kind = kind_of(*c);
        if (kind == Kind::mark && before == Kind::other) kind = Kind::other;
        const bool ascii_other = *c == ' ' || *c == '-' || (*c >= '0' && *c <= '9');
        if (kind == Kind::other && !ascii_other) {
            if (*c < 0x20 || *c == 0x7F) return "it holds a control character";
            return "it holds a character that is no letter, digit, space or hyphen";
        }
        before = kind == Kind::other ? Kind::other : Kind::letter;
    }
    if (chars > max_player_name_chars)
        return "it has " + std::to_string(chars) + " characters, at most " +
               std::to_string(max_player_name_chars);
    if (name.front() == ' ' || name.back() == ' ') return "it starts or ends with a space";
    return {};
}

std::string bad_player_name_message(std::string_view option, std::string_view name,
                                    const std::string& fault) {
    return "bad " + std::string(option) + " name " + excerpt(name) + ": " + fault +
           " (a name is 1 to 20 letters, digits, spaces or hyphens)";
}

fs::path player_folder(const std::string& name) {
    return fs::path(players_folder_name) / name;
}

std::vector<std::string> read_player_names(std::string_view text) {
    std::vector<std::string> names;
    for (std::string_view line : lines_of(text)) {
        if (!player_name_fault(line).empty()) continue;
        if (std::find(names.begin(), names.end(), line) != names.end()) continue;
        names.emplace_back(line);
    }
    return names;
}

std::vector<std::string> read_players_file(const fs::path& path) {
    bool found = false, file = false;
    return read_player_names(read_whole(path, &found, &file));
}

std::string add_player(const fs::path& path, const std::string& name, bool* ok) {
    bool found = false, file = false;
    std::string text = read_whole(path, &found, &file);
    *ok = file;
    if (!file) return "cannot write " + path.string() + ": it is not a file";
    const std::vector<std::string> names = read_player_names(text);
    if (std::find(names.begin(), names.end(), name) != names.end())
        return name + " is already in " + path.string();
    if (!text.empty() && text.back() != '\n') text += '\n';
    const std::string trouble = write_whole(path, text + name + "\n");
    *ok = trouble.empty();
    return *ok ? "added " + name + " to " + path.string() : trouble;
}

std::string remove_player(const fs::path& path, const std::string& name, bool* ok) {
    bool found = false, file = false;
    const std::string text = read_whole(path, &found, &file);
    *ok = file;
    if (!file) return "cannot write " + path.string() + ": it is not a file";
    std::string kept;
    bool removed = false;
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view whole =
            rest.substr(0, end == std::string_view::npos ? end : end + 1);
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line == name)
            removed = true;
        else
            kept += whole;
        rest.remove_prefix(whole.size());
    }
    if (!removed) return name + " is not in " + path.string();
    const std::string trouble = write_whole(path, kept);
    *ok = trouble.empty();
    return *ok ? "removed " + name + " from " + path.string() + " (the folder " +
                     player_folder(name).string() + " stays)"
               : trouble;
}

}  // namespace hosts
