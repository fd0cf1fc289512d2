/*
 * Turns a line of key script into timed inputs and turns an input back into its token.
 * parse_key_script splits the text at white space, works out times from the timing tokens and
 * passes each other token to input_named, which tries single characters, then prefixed forms, then
 * names. input_token goes the other way and finds a key's short name by feeding candidates to
 * input_named, so reading and writing share one set of rules. A name added to named_key therefore
 * has to be added to the candidates in input_token too, or it will be read but never written. No
 * state is kept between calls.
 */
#include "hosts/common/key_script.h"

#include <cctype>
#include <cstdio>
#include <limits>
#include <optional>

#include "hosts/common/decimal.h"
#include "hosts/common/excerpt.h"
#include "hosts/common/limits.h"
#include "pc/keyboard.h"

namespace hosts {

namespace {

// What a character or a plain name can say about a key. It has no character field, so an Input
// made from it keeps the default of -1.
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

// Finds the key and Shift state that type c: '1' gives 0x02 without modifiers, '!' gives 0x02 with
// Shift. A character outside the table, such as a control or accented one, gives nothing.
std::optional<Key> char_key(char c) {
    for (const CharKey& k : char_keys) {
        if (k.plain == c) return Key{k.scan, pc::mod_none, false};
        if (k.shifted == c) return Key{k.scan, pc::mod_shift, false};
    }
    return std::nullopt;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, and a plain char above 0x7F may be
    // negative, hence the cast to unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A number of 1 or 2 digits after a prefix ("f10", "kp3"), or -1.
int small_number(std::string_view s) {
    return static_cast<int>(parse_decimal(s, 2).value_or(-1));
}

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
    // The arrows in this list are the only names that set grey; the keypad names below leave it
    // false.
    for (const Named& n : names)
        if (name == n.name) return n.key;

    std::string_view v = name;
    if (v.starts_with("f")) {
        int n = small_number(v.substr(1));
        // Relies on F1 to F10 having consecutive scan codes: "f10" is f1 + 9. A number outside 1
        // to 10, or the -1 of a non-number, falls through and ends as an unknown name.
        if (n >= 1 && n <= 10) return Key{static_cast<uint8_t>(pc::scan::f1 + n - 1), 0, false};
    }
    if (v.starts_with("kp")) {
        // Indexed by digit, because the keypad's scan codes follow its rows (7 8 9, 4 5 6, 1 2 3,
        // 0) and can't be reached by adding the digit to a base.
        static constexpr uint8_t pad[10] = {
            pc::scan::kp0, pc::scan::kp1, pc::scan::kp2, pc::scan::kp3, pc::scan::kp4,
            pc::scan::kp5, pc::scan::kp6, pc::scan::kp7, pc::scan::kp8, pc::scan::kp9};
        std::string_view digit = v.substr(2);
        if (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9')
            return Key{pad[digit[0] - '0'], pc::mod_none, false};
    }
    if (v.size() == 5 && v.starts_with("alt-") && v[4] >= 'a' && v[4] <= 'z') {
        std::optional<Key> letter = char_key(v[4]);
        // letter is used without a test because char_keys holds every letter from a to z, and the
        // condition above admits nothing else. "alt-m" gives scan 0x32 with Alt.
        return Key{letter->scan, pc::mod_alt, false};
    }
    return std::nullopt;
}

// Two hex digits, or -1.
int hex_byte(std::string_view s) {
    if (s.size() != 2) return -1;
    int n = 0;
    for (char c : s) {
        // Only lower-case a to f count as digits, so callers pass text that input_named has
        // already lowered.
        int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                                                            : -1;
        if (d < 0) return -1;
        n = n * 16 + d;
    }
    return n;
}

// A decimal count 0..255 of 1 to 3 digits, or -1.
int axis_count(std::string_view s) {
    // 256 stands in for a failed parse, so that text that is no number and a number above 255 are
    // refused by the same test.
    const uint64_t n = parse_decimal(s, 3).value_or(256);
    return n <= 255 ? static_cast<int>(n) : -1;
}

// The flag bits of the held keys, in the order the held: token names them.
struct HeldName {
    const char* name;
    uint16_t bit;
};
// input_token writes the names in this order; held_keys accepts them in any order.
constexpr HeldName held_names[] = {{"lshift", pc::shift_flag::left_shift},
                                   {"rshift", pc::shift_flag::right_shift},
                                   {"ctrl", pc::shift_flag::ctrl},
                                   {"alt", pc::shift_flag::alt}};

// Splits "a+b+c" at its plus signs.
std::vector<std::string_view> parts(std::string_view s) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t plus = s.find('+', start);
        // For the last piece plus is npos, and substr cuts the oversized length at the end of s.
        // Even an empty s yields one empty piece, so callers may read the first element unchecked.
        out.push_back(s.substr(start, plus - start));
        if (plus == std::string_view::npos) return out;
        start = plus + 1;
    }
}

// key:SS[+shift][+ctrl][+alt][+grey][=CC]
std::optional<Input> any_key(std::string_view v) {
    // The character is split off before the modifiers. "key:1e+shift=41" gives character 0x41,
    // then scan 0x1E with Shift.
    Input k;
    if (size_t eq = v.find('='); eq != std::string_view::npos) {
        k.character = static_cast<int16_t>(hex_byte(v.substr(eq + 1)));
        // A bad character has to be refused here, since a stored -1 would read as a key with no
        // character given.
        if (k.character < 0) return std::nullopt;
        v = v.substr(0, eq);
    }
    std::vector<std::string_view> p = parts(v);
    const int scan = hex_byte(p[0]);
    // This also catches the -1 of bad hex. Scan codes run from 0x01 to 0x7F.
    if (scan <= 0 || scan >= 0x80) return std::nullopt;
    k.scan = static_cast<uint8_t>(scan);
    for (size_t i = 1; i < p.size(); ++i) {
        if (p[i] == "shift")
            k.mods |= pc::mod_shift;
        else if (p[i] == "ctrl")
            k.mods |= pc::mod_ctrl;
        else if (p[i] == "alt")
            k.mods |= pc::mod_alt;
        else if (p[i] == "grey")
            k.grey = true;
        else
            return std::nullopt;
    }
    return k;
}

std::optional<Input> held_keys(std::string_view v) {
    Input k;
    k.kind = InputKind::held;
    if (v == "none") return k;
    for (std::string_view name : parts(v)) {
        uint16_t bit = 0;
        for (const HeldName& h : held_names)
            if (name == h.name) bit = h.bit;
        // An unknown or empty name leaves bit at 0, and a name given twice finds its bit already
        // set; both refuse the token.
        if (!bit || (k.held & bit)) return std::nullopt;
        k.held |= bit;
    }
    return k;
}

std::optional<Input> stick_position(std::string_view v) {
    size_t comma = v.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    // Only the first comma splits, so in "10,20,30" the second part is "20,30", which is no number
    // and is refused.
    int x = axis_count(v.substr(0, comma)), y = axis_count(v.substr(comma + 1));
    if (x < 0 || y < 0) return std::nullopt;
    Input k;
    k.kind = InputKind::stick;
    k.x = static_cast<uint8_t>(x);
    k.y = static_cast<uint8_t>(y);
    return k;
}

// The token of an input kind that has nothing but its kind.
const char* kind_name(InputKind kind) {
    // Anything but close and lock comes out as "unlock", so callers must pass one of the three
    // kinds.
    return kind == InputKind::close ? "close" : kind == InputKind::lock ? "lock" : "unlock";
}

// Any token but a timing token: an input, or nullopt.
std::optional<Input> input_named(std::string_view token) {
    auto as_input = [](const std::optional<Key>& key) -> std::optional<Input> {
        if (!key) return std::nullopt;
        return Input{0, key->scan, key->mods, key->grey};
    };
    // Comes before the lowering, so that "A" keeps its Shift. It also makes "f" the letter, never
    // the start of a function key name.
    if (token.size() == 1) return as_input(char_key(token[0]));
    std::string name = lower(token);
    std::string_view v = name;
    if (v.starts_with("key:")) return any_key(v.substr(4));
    if (v.starts_with("held:")) return held_keys(v.substr(5));
    if (v.starts_with("stick:")) return stick_position(v.substr(6));
    for (uint8_t b : {1, 2}) {
        const std::string button = "button" + std::to_string(b);
        if (v == button + "-down" || v == button + "-up") {
            Input k;
            k.kind = v.ends_with("-down") ? InputKind::button_down : InputKind::button_up;
            k.button = b;
            return k;
        }
    }
    for (InputKind kind : {InputKind::close, InputKind::lock, InputKind::unlock})
        if (v == kind_name(kind)) {
            Input k;
            k.kind = kind;
            return k;
        }
    return as_input(named_key(token));
}

// The milliseconds of a timing token's digits; nullopt when not a number.
std::optional<uint64_t> milliseconds(std::string_view digits) {
    // Twelve digits keep the value below 10^12, far inside 64 bits.
    return parse_decimal(digits, 12);
}

std::string too_late() {
    return " in the key script comes after " + std::to_string(max_machine_ms) +
           " ms, the latest time a run may reach";
}

}  // namespace

// On failure *keys still holds the inputs read before the bad token, so use it only after true. An
// empty script succeeds with no inputs. "a +200 b c" gives times 0, 200 and 250.
bool parse_key_script(std::string_view script, std::vector<Input>* keys, std::string* error) {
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

        // A lone "+" or "@" is a character key, so only longer tokens count as timing.
        if (token.size() > 1 && (token[0] == '+' || token[0] == '@')) {
            std::optional<uint64_t> ms = milliseconds(token.substr(1));
            if (!ms) {
                *error = "bad timing token " + excerpt(token) +
                         " in the key script (expected +MS or @MS, MS in milliseconds)";
                return false;
            }
            // Timing tokens in a row add up: "@1000 +50 a" puts a at 1050, because + counts from
            // the pending time when there is one and otherwise from the previous input.
            when = (token[0] == '@' ? 0 : timed ? when : previous) + *ms;
            if (when > max_machine_ms) {
                *error = "timing token " + excerpt(token) + too_late();
                return false;
            }
            timed = true;
            last_timing = std::string(token);
            continue;
        }

        std::optional<Input> input = input_named(token);
        if (!input) {
            *error = "unknown key " + excerpt(token) + " in the key script";
            return false;
        }
        uint64_t t = timed ? when : (first ? 0 : previous + default_key_gap_ms);
        // A time from a timing token was checked above, so this catches the default gap running
        // past the limit.
        if (t > max_machine_ms) {
            *error = "key " + excerpt(token) + too_late();
            return false;
        }
        input->at_ms = t;
        keys->push_back(*input);
        previous = t;
        first = false;
        // Each timing token serves one input; the next falls back to the default gap unless it has
        // its own.
        timed = false;
    }
    if (timed) {
        *error = "timing token " + excerpt(last_timing) +
                 " at the end of the key script has no key after it";
        return false;
    }
    return true;
}

// Leaves out at_ms, so a caller that needs the time must write it separately.
std::string input_token(const Input& input) {
    char buf[64];
    switch (input.kind) {
        case InputKind::held: {
            std::string out;
            for (const HeldName& h : held_names)
                if (input.held & h.bit) out += (out.empty() ? "" : "+") + std::string(h.name);
            return "held:" + (out.empty() ? std::string("none") : out);
        }
        case InputKind::stick:
            std::snprintf(buf, sizeof buf, "stick:%d,%d", input.x, input.y);
            return buf;
        case InputKind::button_down:
        case InputKind::button_up:
            return "button" + std::to_string(input.button) +
                   (input.kind == InputKind::button_down ? "-down" : "-up");
        case InputKind::close:
        case InputKind::lock:
        case InputKind::unlock:
            return kind_name(input.kind);
        case InputKind::key:
            break;
    }
    // Short names carry no character, so a key that has one goes straight to the key: form.
    if (input.character < 0) {
        // The plainest name that reads back as the same key.
        std::vector<std::string> names;
        for (const CharKey& k : char_keys) {
            names.push_back(std::string(1, k.plain));
            names.push_back(std::string(1, k.shifted));
        }
        for (const char* n :
             {"space", "enter", "esc", "backspace", "tab", "up", "down", "left", "right"})
            names.push_back(n);
        for (int n = 1; n <= 10; ++n) names.push_back("f" + std::to_string(n));
        for (int n = 0; n <= 9; ++n) names.push_back("kp" + std::to_string(n));
        for (char c = 'a'; c <= 'z'; ++c) names.push_back(std::string("alt-") + c);
        for (const std::string& name : names) {
            // Parsing each candidate keeps scan codes out of this list. Scan 0x1E with Shift
            // matches "A", scan 0x32 with Alt matches "alt-m", and scan 0x1E with Ctrl matches
            // nothing and becomes "key:1e+ctrl".
            std::optional<Input> k = input_named(name);
            if (k && k->scan == input.scan && k->mods == input.mods && k->grey == input.grey)
                return name;
        }
    }
    std::snprintf(buf, sizeof buf, "key:%02x%s%s%s%s", input.scan,
                  input.mods & pc::mod_shift ? "+shift" : "",
                  input.mods & pc::mod_ctrl ? "+ctrl" : "", input.mods & pc::mod_alt ? "+alt" : "",
                  input.grey ? "+grey" : "");
    // Copied out because buf is used again for the character. Scan 0x15 with character 0x7a ends
    // as "key:15=7a".
    std::string out = buf;
    if (input.character >= 0) {
        std::snprintf(buf, sizeof buf, "=%02x", input.character & 0xFF);
        out += buf;
    }
    return out;
}

}  // namespace hosts
