/*
 * Turns the practice events of a game into CSV lines appended to one file. A session is open while
 * game_ is not 0 and a problem while problem_open_ is set; a new start or a new problem first
 * closes the one still open. The line of a problem is put together when it ends, from what
 * problem_ has gathered since it was shown. head lays out the columns, the callers fill in theirs,
 * and write_line opens the file on first use and gives up for good after its first failure.
 */
#include "hosts/common/practice_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

namespace hosts {

namespace {

const char* const game_names[4] = {"EQUATION", "CONSTRUCT", "FREIGHT DEPOT", "PATTERNS"};

// A time that localtime_r cannot convert gives an empty text, so its line still goes out with the
// first column blank.
std::string local_time(int64_t calendar_s) {
    const std::time_t t = static_cast<std::time_t>(calendar_s);
    std::tm tm{};
    char text[32] = "";
    if (localtime_r(&t, &tm)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

// Milliseconds as seconds with one decimal, rounded: "4.2".
std::string tenths(uint64_t ms) {
    // Adding 50 before the division rounds to the nearest tenth: 4249 ms gives 42, "4.2", and 4250
    // ms gives 43, "4.3".
    const uint64_t t = (ms + 50) / 100;
    return std::to_string(t / 10) + "." + std::to_string(t % 10);
}

const char* how_name(platform::PracticeEnd how) {
    switch (how) {
        case platform::PracticeEnd::praise:
            return "praise";
        case platform::PracticeEnd::esc:
            return "esc";
        case platform::PracticeEnd::left:
            return "left";
    }
    return "";
}

// Opens the record at path for appending. A record that is not there yet is
// made with its header first: written into a file of this program's own and
// linked into place, so that two copies making it at once give it one header
// (where the system cannot link, it is made empty and the first line brings
// the header). -1 (errno set) when it cannot be opened.
int open_record(const std::string& path, const char* header) {
    constexpr int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC;
    // O_NONBLOCK: a pipe with nothing reading it is refused, never waited on.
    int fd = open(path.c_str(), flags);
    if (fd >= 0 || errno != ENOENT) return fd;
    // The temporary name lies in the same folder as the record, since a hard link cannot cross
    // file systems. mkstemp replaces the six X in place.
    std::string made = path + ".XXXXXX";
    const int t = mkstemp(made.data());
    if (t >= 0) {
        const size_t n = std::strlen(header);
        // mkstemp makes the file readable by its owner only, so the mode is widened first. A
        // header that went in only partly is never linked into place.
        const bool whole = fchmod(t, 0644) == 0 && write(t, header, n) == static_cast<ssize_t>(n);
        close(t);
        // EEXIST: another copy made it first, and its record is the one.
        if (whole && link(made.c_str(), path.c_str()) != 0 && errno != EEXIST) {
            // The record cannot be made here; the open below says so.
        }
        // Only the temporary name goes; after a successful link the file lives on under path.
        unlink(made.c_str());
    }
    // After a successful link this just opens the record. O_CREAT matters when the link failed:
    // the file starts empty, and write_line puts the header before its first line.
    return open(path.c_str(), flags | O_CREAT, 0666);
}

}  // namespace

const char* practice_record_header() {
    return "time,player,game,event,operation,joystick,eq_format,top_number,problem,answers,"
           "first_try_right,seconds,how_ended\r\n";
}

std::string csv_line(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        const std::string& f = fields[i];
        if (f.find_first_of(",\"\r\n") == std::string::npos) {
            line += f;
            continue;
        }
        // A field such as say "hi" comes out as "say ""hi""", outer quotes included.
        line += '"';
        for (char c : f) {
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    return line + "\r\n";
}

PracticeRecord::PracticeRecord(std::string path, std::string player, int64_t calendar_start_s,
                               std::function<uint64_t()> now_ms)
    : path_(std::move(path)),
      player_(std::move(player)),
      calendar_start_s_(calendar_start_s),
      now_ms_(std::move(now_ms)) {}

PracticeRecord::~PracticeRecord() {
    if (fd_ >= 0) close(fd_);
}

void PracticeRecord::session_start(int game, const platform::PracticeOptions& options) {
    // This runs before the number is checked, so a game outside 1..4 still ends the old session
    // and leaves none open. head relies on that range to index game_names.
    if (game_ != 0) session_end(platform::PracticeEnd::left);
    if (game < 1 || game > 4) return;
    game_ = game;
    session_options_ = options;
    write_line(head(now_ms_(), "start", options));
}

void PracticeRecord::problem_shown(std::string_view problem,
                                   const platform::PracticeOptions& options) {
    if (game_ == 0) return;
    if (problem_open_) end_problem("");
    // The problem keeps its own options and time, so its line shows what was in force when it
    // appeared, however much later it is written.
    problem_ = Problem{std::string(problem), options, now_ms_(), "", false, false};
    problem_open_ = true;
}

void PracticeRecord::answer_tried(std::string_view answer, bool right) {
    if (!problem_open_) return;
    // Only the first try decides this: "5" wrong and then "7" right give the answers "5 7" and
    // first_try_right 0.
    if (!problem_.any) problem_.first_right = right;
    if (problem_.any) problem_.answers += ' ';
    problem_.answers += answer;
    problem_.any = true;
    // The right answer closes the problem, so answers after it are ignored until the next
    // problem_shown.
    if (right) end_problem(tenths(now_ms_() - problem_.shown_ms));
}

void PracticeRecord::session_end(platform::PracticeEnd how) {
    if (game_ == 0) return;
    // The problem's line has to go out before the end line and while game_ is still set, because
    // head reads game_.
    if (problem_open_) end_problem("");
    std::vector<std::string> fields = head(now_ms_(), "end", session_options_);
    fields.back() = how_name(how);
    write_line(fields);
    game_ = 0;
}

void PracticeRecord::finish() {
    session_end(platform::PracticeEnd::left);
}

void PracticeRecord::end_problem(const std::string& seconds) {
    problem_open_ = false;
    std::vector<std::string> fields = head(problem_.shown_ms, "problem", problem_.options);
    // Places 8 to 11 are the columns problem, answers, first_try_right and seconds of the header;
    // a changed column order must be followed here and in head.
    fields[8] = problem_.text;
    fields[9] = problem_.answers;
    fields[10] = problem_.first_right ? "1" : "0";
    fields[11] = seconds;
    write_line(fields);
}

std::vector<std::string> PracticeRecord::head(uint64_t at_ms, const char* event,
                                              const platform::PracticeOptions& o) const {
    // Machine time counts in whole seconds, cut off and not rounded: 1999 ms adds 1.
    return {local_time(calendar_start_s_ + static_cast<int64_t>(at_ms / 1000)),
            player_,
            game_names[game_ - 1],
            event,
            std::to_string(o.operation),
            std::to_string(o.joystick),
            std::to_string(o.eq_format),
            std::to_string(o.top_number),
            "",
            "",
            "",
            "",
            ""};
}

void PracticeRecord::write_line(const std::vector<std::string>& fields) {
    if (failed_) return;
    std::string text = csv_line(fields);
    const char* trouble = nullptr;
    if (fd_ < 0) {
        fd_ = open_record(path_, practice_record_header());
        struct stat st {};
        if (fd_ < 0 || fstat(fd_, &st) != 0) {
            trouble = std::strerror(errno);
        } else if (!S_ISREG(st.st_mode)) {
            trouble = "it is not a file";
        } else if (st.st_size == 0) {
            // The header and the first line go into an empty file in the same write.
            text = practice_record_header() + text;
        }
    }
    if (!trouble) {
        ssize_t n;
        // A write that fails with EINTR has put nothing in, so repeating it cannot double a line.
        // A short write is not continued, since another copy's line could land between the two
        // pieces.
        do n = write(fd_, text.data(), text.size());
        while (n < 0 && errno == EINTR);
        if (n < 0)
            trouble = std::strerror(errno);
        else if (static_cast<size_t>(n) != text.size())
            trouble = "only part of a line went in";
    }
    if (!trouble) return;
    std::fprintf(stderr,
                 "miraboo: the practice record %s cannot be written (%s); the game goes on "
                 "without it\n",
                 path_.c_str(), trouble);
    // From here on write_line returns at once, so the message appears only once and the file is
    // not opened again.
    failed_ = true;
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

}  // namespace hosts
