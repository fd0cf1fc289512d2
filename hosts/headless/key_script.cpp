/*
 * Turns a line of tokens into keys with absolute times. parse_key_script cuts the script at white
 * space; a timing token only sets the time of the key to come, while any other token is looked up,
 * single characters by char_key and longer ones by named_key. The timing state lives in local
 * variables, so calls do not affect each other. The first bad token ends the parse, and the keys
 * before it stay in the list.
 */
#include "hosts/headless/key_script.h"

#include <cctype>
#include <limits>
#include <optional>

#include "pc/keyboard.h"

namespace hosts {

namespace {

struct Key {
    uint8_t scan;
    unsigned mods;
    bool grey;
};

// The US keyboard's character keys: scan code, plain and shifted character.
struct CharKey {
    uint8_t scan;
    char plain, shifted;
};

// Space is missing here because it separates tokens; it can only be typed by its name.
constexpr CharKey char_keys[] = {
    {0x02, '1', '!'}, {0x03, '2', '@'},  {0x04, '3', '#'}, {0x05, '4', '$'}, {0x06, '5', '%'},
    {0x07, '6', '^'}, {0x08, '7', '&'},  {0x09, '8', '*'}, {0x0A, '9', '('}, {0x0B, '0', ')'},
    {0x0C, '-', '_'}, {0x0D, '=', '+'},  {0x10, 'q', 'Q'}, {0x11, 'w', 'W'}, {0x12, 'e', 'E'},
    {0x13, 'r', 'R'}, {0x14, 't', 'T'},  {0x15, 'y', 'Y'}, {0x16, 'u', 'U'}, {0x17, 'i', 'I'},
    {0x18, 'o', 'O'}, {0x19, 'p', 'P'},  {0x1A, '[', '{'}, {0x1B, ']', '}'}, {0x1E, 'a', 'A'},
    {0x1F, 's', 'S'}, {0x20, 'd', 'D'},  {0x21, 'f', 'F'}, {0x22, 'g', 'G'}, {0x23, 'h', 'H'},
    {0x24, 'j', 'J'}, {0x25, 'k', 'K'},  {0x26, 'l', 'L'}, {0x27, ';', ':'}, {0x28, '\'', '"'},
    {0x29, '`', '~'}, {0x2B, '\\', '|'}, {0x2C, 'z', 'Z'}, {0x2D, 'x', 'X'}, {0x2E, 'c', 'C'},
    {0x2F, 'v', 'V'}, {0x30, 'b', 'B'},  {0x31, 'n', 'N'}, {0x32, 'm', 'M'}, {0x33, ',', '<'},
    {0x34, '.', '>'}, {0x35, '/', '?'},
};

// The column that matches decides Shift: 'a' gives 0x1E plain, 'A' gives 0x1E with Shift.
std::optional<Key> char_key(char c) {
    for (const CharKey& k : char_keys) {
        if (k.plain == c) return Key{k.scan, pc::mod_none, false};
        if (k.shifted == c) return Key{k.scan, pc::mod_shift, false};
    }
    return std::nullopt;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, which a plain char can hold, hence the cast
    // to unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A number of 1 or 2 digits after a prefix ("f10", "kp3"), or -1.
int small_number(std::string_view s) {
    // The length limit turns away a bare prefix such as "f" and keeps n at 99 or less. A leading
    // zero passes, so "f01" means f1.
    if (s.empty() || s.size() > 2) return -1;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Fixed names are tried first, then the prefixed families; whatever fits none of them falls
// through to nullopt, as "f11" does.
std::optional<Key> named_key(std::string_view token) {
    std::string name = lower(token);
    struct Named {
        const char* name;
        Key key;
    };
    static const Named names[] = {
        {"space", {pc::scan::space, pc::mod_none, false}},
        {"enter", {pc::scan::enter, pc::mod_none, false}},
        {"esc", {pc::scan::esc, pc::mod_none, false}},
        {"backspace", {pc::scan::backspace, pc::mod_none, false}},
        {"tab", {pc::scan::tab, pc::mod_none, false}},
        {"up", {pc::scan::up, pc::mod_none, true}},
        {"down", {pc::scan::down, pc::mod_none, true}},
        {"left", {pc::scan::left, pc::mod_none, true}},
        {"right", {pc::scan::right, pc::mod_none, true}},
    };
    for (const Named& n : names)
        if (name == n.name) return n.key;

    std::string_view v = name;
    if (v.starts_with("f")) {
        int n = small_number(v.substr(1));
        // Relies on the scan codes of F1 to F10 being consecutive: "f10" gives f1 + 9.
        if (n >= 1 && n <= 10) return Key{static_cast<uint8_t>(pc::scan::f1 + n - 1), 0, false};
    }
    if (v.starts_with("kp")) {
        // The keypad's scan codes follow the rows of the pad, not the digits, so they need a table
        // where the function keys need only a sum.
        static constexpr uint8_t pad[10] = {
            pc::scan::kp0, pc::scan::kp1, pc::scan::kp2, pc::scan::kp3, pc::scan::kp4,
            pc::scan::kp5, pc::scan::kp6, pc::scan::kp7, pc::scan::kp8, pc::scan::kp9};
        std::string_view digit = v.substr(2);
        if (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9')
            return Key{pad[digit[0] - '0'], pc::mod_none, false};
    }
    if (v.size() == 5 && v.starts_with("alt-") && v[4] >= 'a' && v[4] <= 'z') {
        // The lookup cannot fail, as char_keys holds all 26 letters in lower case; only its scan
        // code is used, with Alt as the modifier.
        std::optional<Key> letter = char_key(v[4]);
        return Key{letter->scan, pc::mod_alt, false};
    }
    return std::nullopt;
}

// The milliseconds of a timing token's digits; nullopt when not a number.
std::optional<uint64_t> milliseconds(std::string_view digits) {
    // Twelve digits at most keep n below 10^12, so the multiplication cannot overflow 64 bits.
    if (digits.empty() || digits.size() > 12) return std::nullopt;
    uint64_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<uint64_t>(c - '0');
    }
    return n;
}

}  // namespace

bool parse_key_script(std::string_view script, std::vector<ScriptedKey>* keys, std::string* error) {
    keys->clear();
    uint64_t previous = 0;    // time of the previous key
    bool first = true;        // no key yet
    bool timed = false;       // a timing token set the next key's time
    uint64_t when = 0;        // that time
    std::string last_timing;  // the last timing token, for the message

    size_t pos = 0;
    while (pos < script.size()) {
        if (std::isspace(static_cast<unsigned char>(script[pos]))) {
            ++pos;
            continue;
        }
        size_t end = pos;
        while (end < script.size() && !std::isspace(static_cast<unsigned char>(script[end]))) ++end;
        std::string_view token = script.substr(pos, end - pos);
        pos = end;

        // The size test leaves a lone '+' or '@' to be typed as a character.
        if (token.size() > 1 && (token[0] == '+' || token[0] == '@')) {
            std::optional<uint64_t> ms = milliseconds(token.substr(1));
            if (!ms) {
                *error = "bad timing token '" + std::string(token) +
                         "' in the key script (expected +MS or @MS, MS in milliseconds)";
                return false;
            }
            // '@' counts from the start, '+' from the previous key, or from the pending time when
            // timing tokens follow each other. After a key at 100, "+30 +20 a" puts a at 150;
            // "@500 +20 a" puts it at 520.
            when = (token[0] == '@' ? 0 : timed ? when : previous) + *ms;
            timed = true;
            last_timing = std::string(token);
            continue;
        }

        std::optional<Key> key = token.size() == 1 ? char_key(token[0]) : named_key(token);
        if (!key) {
            *error = "unknown key '" + std::string(token) + "' in the key script";
            return false;
        }
        // Without timing, "a b" gives 0 and 50. Keys are stored in script order, so an '@' time
        // earlier than the previous key's is kept as it is.
        uint64_t t = timed ? when : (first ? 0 : previous + default_key_gap_ms);
        keys->push_back({t, key->scan, key->mods, key->grey});
        previous = t;
        first = false;
        // A time serves one key; the next one falls back to the default gap.
        timed = false;
    }
    if (timed) {
        *error =
            "timing token '" + last_timing + "' at the end of the key script has no key after it";
        return false;
    }
    return true;
}

}  // namespace hosts
