/*
 * Reads and writes a recorded run as text: a fixed first line, a line of machine options, one "@MS
 * TOKEN" line for each input and a last line with "end" or "exit". read_replay checks line by line
 * into a Replay of its own and hands it over only when the whole file has passed, so a failed read
 * leaves the caller's untouched. ReplayWriter produces the same form when called in the order
 * open, begin, input for each input, end. Its ok_ gathers write failures along the way, and end
 * reports them.
 */
#include "hosts/common/replay_file.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstring>

#include "hosts/common/adapter_names.h"
#include "hosts/common/decimal.h"
#include "hosts/common/excerpt.h"
#include "hosts/common/limits.h"
#include "hosts/common/open_file.h"
#include "hosts/common/players.h"

namespace hosts {

namespace {

// begin writes this line and read_replay compares the whole of it, so any change to it makes files
// with the old line unreadable.
constexpr char first_line[] = "miraboo-replay 1 program 2.2";

bool digits_only(std::string_view s) {
    return parse_decimal(s, 15).has_value();
}

// The words of a line, split at spaces.
std::vector<std::string_view> words_of(std::string_view line) {
    std::vector<std::string_view> words;
    size_t pos = 0;
    while (pos < line.size()) {
        const size_t space = line.find(' ', pos);
        const size_t end = space == std::string_view::npos ? line.size() : space;
        // Several spaces in a row give no empty words. The words are views into line, which must
        // outlive them.
        if (end > pos) words.push_back(line.substr(pos, end - pos));
        pos = end + 1;
    }
    return words;
}

// The names of --players=: separated by commas, '+' for a space; false when
// one is no good player's name.
bool read_players_option(std::string_view value, std::vector<std::string>* players) {
    players->clear();
    for (;;) {
        const size_t comma = value.find(',');
        std::string name(value.substr(0, comma));
        // "ANN+LEE,BOB" gives the two names "ANN LEE" and "BOB".
        std::replace(name.begin(), name.end(), '+', ' ');
        if (!player_name_fault(name).empty()) return false;
        players->push_back(std::move(name));
        if (comma == std::string_view::npos) return true;
        value.remove_prefix(comma + 1);
    }
}

// The value of --players= for the names.
std::string players_option(const std::vector<std::string>& players) {
    std::string value;
    for (const std::string& name : players) {
        if (!value.empty()) value += ',';
        value += name;
    }
    // The options line is split at spaces, so a name with a space in it would fall apart into two
    // words if it were written as it is.
    std::replace(value.begin(), value.end(), ' ', '+');
    return value;
}

// The second line's options; false and *error on a bad one.
bool read_options(std::string_view line, Replay* r, std::string* error) {
    // The options may come in any order, and a repeated one replaces the earlier value. Only these
    // two must be there.
    bool machine = false, clock = false;
    for (std::string_view w : words_of(line)) {
        if (w.starts_with("--machine=")) {
            std::optional<pc::Adapter> a = adapter_named(w.substr(10));
            if (!a) {
                *error = "unknown machine " + excerpt(w.substr(10));
                return false;
            }
            r->adapter = *a;
            machine = true;
        } else if (w.starts_with("--clock=") && digits_only(w.substr(8))) {
            // The condition above has already parsed the same text with the same limit, so the
            // result here has a value.
            r->clock_s = static_cast<int64_t>(*parse_decimal(w.substr(8), 15));
            clock = true;
        } else if (w == "--joystick") {
            r->joystick = true;
        } else if (w.starts_with("--players=")) {
            if (!read_players_option(w.substr(10), &r->players)) {
                *error = "bad players " + excerpt(w.substr(10));
                return false;
            }
        } else {
            *error = "unexpected " + excerpt(w) + " among the machine's options";
            return false;
        }
    }
    if (!machine || !clock) {
        *error = "the machine's options need --machine and --clock";
        return false;
    }
    return true;
}

// Whether the line is "@MS TOKEN": a time of its own, then one token (which
// may not be a timing token of its own).
bool one_timed_input(std::string_view line) {
    const size_t space = line.find(' ');
    if (line.size() < 2 || line[0] != '@' || space == std::string_view::npos ||
        !parse_decimal(line.substr(1, space - 1), 15))
        return false;
    const std::string_view token = line.substr(space + 1);
    // A lone '@' or '+' may be a token; only a longer word that begins with one counts as a timing
    // token.
    return !token.empty() && token.find_first_of(" \t") == std::string_view::npos &&
           !(token.size() > 1 && (token[0] == '@' || token[0] == '+'));
}

// The next line of the file, without its line end, in *line. Returns 1 for a
// line, 0 at the end of the file, -1 for a line longer than max_replay_line
// (read no further) or a read error.
int next_line(std::FILE* in, std::string* line) {
    line->clear();
    // An int and not a char, so that EOF stays distinct from every byte value.
    int c;
    while ((c = std::getc(in)) != EOF && c != '\n') {
        // Past the longest line, only the '\r' of a "\r\n" line end.
        if (line->size() >= max_replay_line && !(line->size() == max_replay_line && c == '\r'))
            return -1;
        // The line can grow one past the limit when that character is '\r'. A newline then ends it
        // and the '\r' is dropped; any other character makes the next turn return -1.
        line->push_back(static_cast<char>(c));
    }
    // Text before the end of the file counts as a line even without its newline; the call after it
    // returns 0.
    if (c == EOF && (std::ferror(in) || line->empty())) return std::ferror(in) ? -1 : 0;
    if (!line->empty() && line->back() == '\r') line->pop_back();
    return line->size() > max_replay_line ? -1 : 1;
}

}  // namespace

bool read_replay(const std::string& path, Replay* replay, std::string* error) {
    std::FILE* in = open_input_file(path);
    if (!in) {
        *error = "cannot read the replay file " + path + ": " + std::strerror(errno);
        return false;
    }
    // Closes the file on every way out of read_replay, the many failing ones included.
    struct Closer {
        std::FILE* f;
        ~Closer() { std::fclose(f); }
    } closer{in};
    Replay r;
    std::string line;
    int number = 0;
    bool ended = false;
    uint64_t last_ms = 0;
    auto fail = [&](const std::string& what) {
        *error = path + ":" + std::to_string(number) + ": " + what;
        return false;
    };
    for (;;) {
        const int got = next_line(in, &line);
        if (got == 0) break;
        // Counted before the checks, so that an error names the line it is about. Comment lines
        // and empty lines count too.
        ++number;
        if (got < 0)
            return fail(std::ferror(in) ? "cannot read on: " + std::string(std::strerror(errno))
                                        : "a line longer than " + std::to_string(max_replay_line) +
                                              " characters");
        if (number == 1) {
            // A file with the right first word but another version gets a message of its own,
            // apart from files of some other kind.
            if (line.starts_with("miraboo-replay ") && line != first_line)
                return fail("a replay of another version (" + excerpt(line) +
                            "; this program reads '" + first_line + "')");
            if (line != first_line) return fail("not a MIRABOO replay file");
            continue;
        }
        if (number == 2) {
            std::string what;
            if (!read_options(line, &r, &what)) return fail(what);
            continue;
        }
        // Reached only from the third line on: the first two have fixed places and cannot be
        // comments or empty.
        if (line.empty() || line[0] == '#') continue;
        if (ended) return fail("input after the end line");
        // "@MS TOKEN": a key script of one timed input, or the end.
        std::vector<Input> one;
        std::string what;
        const size_t space = line.find(' ');
        const std::string last = space == std::string::npos ? "" : line.substr(space + 1);
        // UINT64_MAX stands for "no good time". A line like "@x end" therefore misses the branch
        // for the end and is refused by one_timed_input below.
        const uint64_t end_ms = line[0] == '@' && space != std::string::npos
                                    ? parse_decimal(std::string_view(line).substr(1, space - 1), 15)
                                          .value_or(UINT64_MAX)
                                    : UINT64_MAX;
        if ((last == "end" || last == "exit") && end_ms != UINT64_MAX) {
            if (end_ms > max_machine_ms)
                return fail("the end comes after " + std::to_string(max_machine_ms) + " ms");
            r.end_ms = end_ms;
            // "end" sets cut and "exit" clears it, the same pairing that ReplayWriter::end writes.
            r.cut = last == "end";
            ended = true;
        } else if (!one_timed_input(line) || !parse_key_script(line, &one, &what) ||
                   one.size() != 1) {
            // what is still empty when one_timed_input refused the line, and then the general
            // message is used.
            return fail(what.empty() ? "expected '@MS TOKEN', found " + excerpt(line) : what);
        } else {
            r.inputs.push_back(one[0]);
        }
        // ended can be true here only for the end line itself, since later input is refused above.
        // In the other case one holds exactly one input.
        const uint64_t t = ended ? r.end_ms : one[0].at_ms;
        // Equal times are allowed, so several inputs may share one millisecond; the end may not
        // come before the last input.
        if (t < last_ms) return fail("time goes back");
        last_ms = t;
    }
    if (number < 2) return fail(number == 0 ? "empty file" : "no machine options (cut short?)");
    // The end line is the proof that the recording is complete; without it the inputs read so far
    // are not handed over.
    if (!ended) return fail("the file ends without its end line (cut short?)");
    *replay = std::move(r);
    return true;
}

ReplayWriter::~ReplayWriter() {
    // Closes the file without writing an end line, so a recording dropped before end is refused by
    // read_replay.
    if (file_) std::fclose(file_);
}

bool ReplayWriter::open(const std::string& path, std::string* error) {
    std::string why;
    file_ = open_output_file(path, &why);
    if (!file_) {
        *error = "cannot write the replay file " + path + ": " + why;
        return false;
    }
    return true;
}

void ReplayWriter::begin(pc::Adapter adapter, int64_t clock_s, bool joystick,
                         const std::vector<std::string>& players) {
    // A writer that was never opened ignores its calls, and end then returns true, so callers need
    // not ask whether a replay is being recorded.
    if (!file_) return;
    std::fprintf(file_, "%s\n--machine=%s --clock=%" PRId64 "%s%s%s\n", first_line,
                 adapter_name(adapter), clock_s, joystick ? " --joystick" : "",
                 players.empty() ? "" : " --players=", players_option(players).c_str());
    // The flush stands before && so that it always runs, while an earlier failure still keeps ok_
    // false.
    ok_ = std::fflush(file_) == 0 && ok_;
}

void ReplayWriter::input(const Input& input) {
    if (!file_) return;
    std::fprintf(file_, "@%" PRIu64 " %s\n", input.at_ms, input_token(input).c_str());
    // Flushing after each input hands it to the system at once, so the lines written so far
    // survive if the program is killed.
    ok_ = std::fflush(file_) == 0 && ok_;
}

bool ReplayWriter::end(uint64_t at_ms, bool cut) {
    if (!file_) return true;
    std::fprintf(file_, "@%" PRIu64 " %s\n", at_ms, cut ? "end" : "exit");
    ok_ = std::fflush(file_) == 0 && !std::ferror(file_) && ok_;
    // fclose comes first so that the file is closed even when ok_ is already false; closing can
    // also bring up a late write error.
    ok_ = std::fclose(file_) == 0 && ok_;
    // Keeps the destructor from closing the file a second time and makes later calls do nothing.
    file_ = nullptr;
    return ok_;
}

}  // namespace hosts
