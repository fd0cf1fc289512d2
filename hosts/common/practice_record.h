// The practice record: the sink of platform/practice.h that writes what the
// child practised into miraboo-record.csv beside the settings file, one CSV
// line (RFC 4180) for each game session's start and end and each problem:
//
//   time,player,game,event,operation,joystick,eq_format,top_number,problem,
//   answers,first_try_right,seconds,how_ended
//
// time: "YYYY-MM-DD HH:MM:SS", local time of the machine's calendar (the
// calendar at start-up plus machine time, read through the host's clock, so
// the program sees no time read); a problem's line carries the time it was
// shown and is written when it ends. game: EQUATION, CONSTRUCT, FREIGHT DEPOT
// or PATTERNS. event: start, problem or end. The four options in force as
// numbers. problem: the game's words for it (equation/equation_practice.h,
// depot/depot_practice.h, patterns/patterns_practice.h); answers: every
// answer tried, in order, separated by spaces; first_try_right 1 or 0;
// seconds from shown to the right answer, one decimal, empty when it was
// never answered right. how_ended (end lines): praise, esc or left.
//
// Each line goes to the file in one write(2) on a file opened O_APPEND, so
// copies of the game sharing a folder never mix their lines and a killed
// program leaves whole lines; the header row is written when the file is new
// (once, also when two copies make it at once) or empty. A record that cannot be written is said once on stderr and
// written no more; the game plays on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/practice.h"

namespace hosts {

// The record's file name, in the folder of the settings file.
inline constexpr const char* practice_record_name = "miraboo-record.csv";

// The header row, with its "\r\n".
const char* practice_record_header();

// One CSV line of the fields, each quoted when it holds a comma, a double
// quote, CR or LF (its quotes doubled), ending in "\r\n".
std::string csv_line(const std::vector<std::string>& fields);

class PracticeRecord final : public platform::PracticeSink {
   public:
    // Lines go to path (opened at the first line); times are calendar_start_s
    // plus now_ms() / 1000 (machine milliseconds since start-up).
    PracticeRecord(std::string path, std::string player, int64_t calendar_start_s,
                   std::function<uint64_t()> now_ms);
    ~PracticeRecord() override;
    PracticeRecord(const PracticeRecord&) = delete;
    PracticeRecord& operator=(const PracticeRecord&) = delete;

    void session_start(int game, const platform::PracticeOptions& options) override;
    void problem_shown(std::string_view problem, const platform::PracticeOptions& options) override;
    void answer_tried(std::string_view answer, bool right) override;
    void session_end(platform::PracticeEnd how) override;

    // The program has ended: a session still open ends as "left".
    void finish();
    // The player later lines name (chosen once the program started).
    void set_player(std::string player) { player_ = std::move(player); }

   private:
    struct Problem {
        std::string text;
        platform::PracticeOptions options;
        uint64_t shown_ms = 0;
        std::string answers;
        bool first_right = false;
        bool any = false;  // an answer was tried
    };
    void end_problem(const std::string& seconds);
    std::vector<std::string> head(uint64_t at_ms, const char* event,
                                  const platform::PracticeOptions& options) const;
    void write_line(const std::vector<std::string>& fields);

    std::string path_, player_;
    int64_t calendar_start_s_;
    std::function<uint64_t()> now_ms_;
    int fd_ = -1;
    bool failed_ = false;
    int game_ = 0;  // the open session's game; 0: none
    platform::PracticeOptions session_options_;
    bool problem_open_ = false;
    Problem problem_;
};

}  // namespace hosts
