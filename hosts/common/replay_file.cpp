#include "hosts/common/replay_file.h"

#include <cerrno>
#include <cinttypes>
#include <cstring>

#include "hosts/common/adapter_names.h"
#include "hosts/common/decimal.h"
#include "hosts/common/excerpt.h"
#include "hosts/common/limits.h"
#include "hosts/common/open_file.h"

namespace hosts {

namespace {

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
        if (end > pos) words.push_back(line.substr(pos, end - pos));
        pos = end + 1;
    }
    return words;
}

// The second line's options; false and *error on a bad one.
bool read_options(std::string_view line, Replay* r, std::string* error) {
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
            r->clock_s = static_cast<int64_t>(*parse_decimal(w.substr(8), 15));
            clock = true;
        } else if (w == "--joystick") {
            r->joystick = true;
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

// The next line of the file, without its line end, in *line. Returns 1 for a
// line, 0 at the end of the file, -1 for a line longer than max_replay_line
// (read no further) or a read error.
int next_line(std::FILE* in, std::string* line) {
    line->clear();
    int c;
    while ((c = std::getc(in)) != EOF && c != '\n') {
        if (line->size() == max_replay_line) return -1;
        line->push_back(static_cast<char>(c));
    }
    if (c == EOF && (std::ferror(in) || line->empty())) return std::ferror(in) ? -1 : 0;
    if (!line->empty() && line->back() == '\r') line->pop_back();
    return 1;
}

}  // namespace

bool read_replay(const std::string& path, Replay* replay, std::string* error) {
    std::FILE* in = open_input_file(path);
    if (!in) {
        *error = "cannot read the replay file " + path + ": " + std::strerror(errno);
        return false;
    }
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
        ++number;
        if (got < 0)
            return fail(std::ferror(in) ? "cannot read on: " + std::string(std::strerror(errno))
                                        : "a line longer than " + std::to_string(max_replay_line) +
                                              " characters");
        if (number == 1) {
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
        if (line.empty() || line[0] == '#') continue;
        if (ended) return fail("input after the end line");
        // "@MS TOKEN": a key script of one timed input, or the end.
        std::vector<Input> one;
        std::string what;
        const size_t space = line.find(' ');
        const std::string last = space == std::string::npos ? "" : line.substr(space + 1);
        const uint64_t end_ms = line[0] == '@' && space != std::string::npos
                                    ? parse_decimal(std::string_view(line).substr(1, space - 1), 15)
                                          .value_or(UINT64_MAX)
                                    : UINT64_MAX;
        if ((last == "end" || last == "exit") && end_ms != UINT64_MAX) {
            if (end_ms > max_machine_ms)
                return fail("the end comes after " + std::to_string(max_machine_ms) + " ms");
            r.end_ms = end_ms;
            r.cut = last == "end";
            ended = true;
        } else if (line[0] != '@' || !parse_key_script(line, &one, &what) || one.size() != 1) {
            return fail(what.empty() ? "expected '@MS TOKEN', found " + excerpt(line) : what);
        } else {
            r.inputs.push_back(one[0]);
        }
        const uint64_t t = ended ? r.end_ms : one[0].at_ms;
        if (t < last_ms) return fail("time goes back");
        last_ms = t;
    }
    if (number < 2) return fail(number == 0 ? "empty file" : "no machine options (cut short?)");
    if (!ended) return fail("the file ends without its end line (cut short?)");
    *replay = std::move(r);
    return true;
}

ReplayWriter::~ReplayWriter() {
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

void ReplayWriter::begin(pc::Adapter adapter, int64_t clock_s, bool joystick) {
    if (!file_) return;
    std::fprintf(file_, "%s\n--machine=%s --clock=%" PRId64 "%s\n", first_line,
                 adapter_name(adapter), clock_s, joystick ? " --joystick" : "");
    ok_ = std::fflush(file_) == 0 && ok_;
}

void ReplayWriter::input(const Input& input) {
    if (!file_) return;
    std::fprintf(file_, "@%" PRIu64 " %s\n", input.at_ms, input_token(input).c_str());
    ok_ = std::fflush(file_) == 0 && ok_;
}

bool ReplayWriter::end(uint64_t at_ms, bool cut) {
    if (!file_) return true;
    std::fprintf(file_, "@%" PRIu64 " %s\n", at_ms, cut ? "end" : "exit");
    ok_ = std::fflush(file_) == 0 && !std::ferror(file_) && ok_;
    ok_ = std::fclose(file_) == 0 && ok_;
    file_ = nullptr;
    return ok_;
}

}  // namespace hosts
