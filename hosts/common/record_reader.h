// Reading the practice record (miraboo-record.csv, see practice_record.h)
// back: RFC 4180 CSV with its header row, lines ending in "\r\n" or "\n".
// A line that is damaged or cut off (a wrong number of fields, broken
// quoting, an unknown game, event or end, a bad time or number) is skipped
// and counted; the lines after it are read as usual.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hosts {

enum class RecordEvent : uint8_t { start, problem, end };
enum class RecordEnd : uint8_t { none, praise, esc, left };

// The games by their number (current_game): 1 EQUATION, 2 CONSTRUCT,
// 3 FREIGHT DEPOT, 4 PATTERNS.
inline constexpr int record_games = 4;
// The game's name as the record writes it, for game 1..4.
const char* record_game_name(int game);

// One line of the record.
struct RecordLine {
    int32_t day = 0;     // the local date, in days since 1970-01-01
    int32_t second = 0;  // the local time of day, in seconds since midnight
    uint8_t game = 0;    // 1..4
    RecordEvent event = RecordEvent::start;
    RecordEnd how = RecordEnd::none;  // end lines
    int8_t first_try_right = -1;      // problem lines: 1 or 0; otherwise -1
    int32_t tenths = -1;              // seconds to the right answer, in tenths; -1: none
    int32_t operation = 0, joystick = 0, eq_format = 0, top_number = 0;
    std::string player, problem, answers;
};

struct RecordRead {
    std::vector<RecordLine> lines;  // in the order of the file
    size_t damaged = 0;             // lines skipped as damaged or cut off
};

// The record in text. The header row (wherever it comes) is no line and no
// damage; a last line without its line end is read when whole.
RecordRead read_record(std::string_view text);

// The record in the file at path; empty (and no damage) when there is none.
RecordRead read_record_file(const std::filesystem::path& path);

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and
// back: the date of a day as "YYYY-MM-DD".
int32_t days_from_date(int year, int month, int day);
std::string date_of_day(int32_t day);
// The weekday of a day, 0 Monday .. 6 Sunday.
int weekday_of_day(int32_t day);
// The day of the month (1..31) and month (1..12) of a day.
void month_day_of_day(int32_t day, int* month, int* day_of_month);

}  // namespace hosts
