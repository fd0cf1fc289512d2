#include "hosts/common/replay_file.h"

#include <cerrno>
#include <cinttypes>
#include <cstring>
#include <fstream>
#include <sstream>

#include "hosts/common/adapter_names.h"
#include "hosts/common/decimal.h"

namespace hosts {

namespace {

constexpr char first_line[] = "miraboo-replay 1 program 2.2";

bool digits_only(std::string_view s) {
    return parse_decimal(s, 15).has_value();
}

// The second line's options; false and *error on a bad one.
bool read_options(const std::string& line, Replay* r, std::string* error) {
    std::istringstream words(line);
    std::string word;
    bool machine = false, clock = false;
    while (words >> word) {
        std::string_view w = word;
        if (w.starts_with("--machine=")) {
            std::optional<pc::Adapter> a = adapter_named(w.substr(10));
            if (!a) {
                *error = "unknown machine '" + std::string(w.substr(10)) + "'";
                return false;
            }
            r->adapter = *a;
            machine = true;
        } else if (w.starts_with("--clock=") && digits_only(w.substr(8))) {
            r->clock_s = std::stoll(std::string(w.substr(8)));
            clock = true;
        } else if (w == "--joystick") {
            r->joystick = true;
        } else {
            *error = "unexpected '" + word + "' among the machine's options";
            return false;
        }
    }
    if (!machine || !clock) {
        *error = "the machine's options need --machine and --clock";
        return false;
    }
    return true;
}

}  // namespace

bool read_replay(const std::string& path, Replay* replay, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read the replay file " + path + ": " + std::strerror(errno);
        return false;
    }
    Replay r;
    std::string line;
    int number = 0;
    bool ended = false;
    uint64_t last_ms = 0;
    auto fail = [&](const std::string& what) {
        *error = path + ":" + std::to_string(number) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1) {
            if (line.starts_with("miraboo-replay ") && line != first_line)
                return fail("a replay of another version ('" + line + "'; this program reads '" +
                            first_line + "')");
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
        if (line[0] == '@' && (last == "end" || last == "exit") &&
            digits_only(std::string_view(line).substr(1, space - 1))) {
            r.end_ms = std::stoull(line.substr(1, space - 1));
            r.cut = last == "end";
            ended = true;
        } else if (line[0] != '@' || !parse_key_script(line, &one, &what) || one.size() != 1) {
            return fail(what.empty() ? "expected '@MS TOKEN', found '" + line + "'" : what);
        } else {
            r.inputs.push_back(one[0]);
        }
        const uint64_t t = ended ? r.end_ms : one[0].at_ms;
        if (t < last_ms) return fail("time goes back");
        last_ms = t;
    }
    if (in.bad()) return fail("cannot read on: " + std::string(std::strerror(errno)));
    if (number < 2) return fail(number == 0 ? "empty file" : "no machine options (cut short?)");
    if (!ended) return fail("the file ends without its end line (cut short?)");
    *replay = std::move(r);
    return true;
}

ReplayWriter::~ReplayWriter() {
    if (file_) std::fclose(file_);
}

bool ReplayWriter::open(const std::string& path, std::string* error) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        *error = "cannot write the replay file " + path + ": " + std::strerror(errno);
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
