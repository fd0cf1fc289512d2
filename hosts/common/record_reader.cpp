/*
 * Parses CSV text of practice lines into RecordLine values and converts between dates and day
 * numbers. read_record walks the text with one position: split_line cuts a line into fields, and
 * read_fields checks and converts them. A line they do not accept is either the header, which is
 * passed over, or damage, which is counted before reading resumes after the next newline. The date
 * functions all count from 1970-01-01 as day 0, and date_of undoes days_from_date.
 */
#include "hosts/common/record_reader.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>

#include "hosts/common/decimal.h"
#include "hosts/common/whole_file.h"

namespace hosts {

namespace {

constexpr size_t field_count = 13;
const char* const game_names[record_games] = {"EQUATION", "CONSTRUCT", "FREIGHT DEPOT", "PATTERNS"};
const char* const header_names[field_count] = {
    "time",       "player",  "game",    "event",           "operation", "joystick", "eq_format",
    "top_number", "problem", "answers", "first_try_right", "seconds",   "how_ended"};

// The words of the event and how_ended columns, in the order of RecordEvent
// and of RecordEnd after none.
const char* const event_names[] = {"start", "problem", "end"};
const char* const end_names[] = {"praise", "esc", "left"};

// The place of word in names, or -1.
template <size_t n>
int index_of(const std::string& word, const char* const (&names)[n]) {
    for (size_t i = 0; i < n; ++i)
        if (word == names[i]) return static_cast<int>(i);
    return -1;
}

// The fields of one line, reused from line to line so that reading makes
// no allocation for the short ones.
struct Fields {
    std::array<std::string, field_count> text;
    // Can be larger than field_count when a line has too many fields; only the first field_count
    // are in text.
    size_t count = 0;
};

// Reads one CSV line of text from *pos into *fields (at most field_count
// kept; more are counted). Returns false for broken quoting or a lone CR;
// *pos is then anywhere. On success *pos is past the line's end.
bool split_line(std::string_view text, size_t* pos, Fields* fields) {
    size_t i = *pos;
    const size_t n = text.size();
    fields->count = 0;
    for (;;) {
        // Surplus fields are still parsed, so that the line's end is found correctly, but their
        // text is dropped. The count goes on, and read_fields refuses the line by it.
        std::string* field = fields->count < field_count ? &fields->text[fields->count] : nullptr;
        if (field) field->clear();
        ++fields->count;
        if (i < n && text[i] == '"') {
            ++i;
            for (;;) {
                // Commas and line ends inside quotes are plain text, so the search goes straight
                // to the next quote. With the opening quote at the very end of the text there are
                // 0 bytes to search and the line is refused.
                const void* q = std::memchr(text.data() + i, '"', n - i);
                if (!q) return false;  // never closed
                const size_t at = static_cast<size_t>(static_cast<const char*>(q) - text.data());
                if (field) field->append(text.data() + i, at - i);
                i = at + 1;
                // Two quotes in a row stand for one and the field goes on: "a""b" reads as a"b. A
                // single one closes the field.
                if (i < n && text[i] == '"') {
                    if (field) field->push_back('"');
                    ++i;
                    continue;
                }
                break;
            }
        } else {
            const size_t start = i;
            while (i < n) {
                const char c = text[i];
                if (c == ',' || c == '\n' || c == '\r') break;
                if (c == '"') return false;  // a quote inside a bare field
                ++i;
            }
            if (field) field->append(text.data() + start, i - start);
        }
        // The end of the text also ends a line. After a final comma the loop runs once more and
        // counts the empty field behind it.
        if (i >= n) break;
        const char c = text[i++];
        if (c == ',') continue;
        if (c == '\r') {
            if (i >= n) break;  // cut between CR and LF
            if (text[i] != '\n') return false;
            ++i;
            break;
        }
        if (c == '\n') break;
        return false;  // text after a closing quote
    }
    *pos = i;
    return true;
}

// Reads s[at] and s[at + 1] unchecked; read_time makes sure of the length first.
bool two_digits(const std::string& s, size_t at, int* value) {
    const char a = s[at], b = s[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return false;
    *value = (a - '0') * 10 + (b - '0');
    return true;
}

int days_in_month(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // By this rule 2000 is a leap year and 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// "YYYY-MM-DD HH:MM:SS" into *line's day and second.
bool read_time(const std::string& s, RecordLine* line) {
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' ||
        s[16] != ':')
        return false;
    int century, year, month, day, hour, minute, second;
    if (!two_digits(s, 0, &century) || !two_digits(s, 2, &year) || !two_digits(s, 5, &month) ||
        !two_digits(s, 8, &day) || !two_digits(s, 11, &hour) || !two_digits(s, 14, &minute) ||
        !two_digits(s, 17, &second))
        return false;
    year += century * 100;
    // The month is tested before days_in_month is called, which uses it as an index. Second 60 is
    // let through for a leap second.
    if (month < 1 || month > 12 || day < 1 || day > days_in_month(year, month) || hour > 23 ||
        minute > 59 || second > 60)
        return false;
    line->day = days_from_date(year, month, day);
    // 13:05:09 becomes 46800 + 300 + 9 = 47109.
    line->second = hour * 3600 + minute * 60 + second;
    return true;
}

bool read_number(const std::string& s, int32_t* value) {
    const std::optional<uint64_t> n = parse_decimal(s, 6);
    if (!n) return false;
    *value = static_cast<int32_t>(*n);
    return true;
}

// "4.2" (or "4") into tenths of a second.
bool read_tenths(const std::string& s, int32_t* tenths) {
    const size_t dot = s.find('.');
    // Without a dot, find gives npos and substr takes the whole text, which is how "4" is
    // accepted.
    const std::string_view whole = std::string_view(s).substr(0, dot);
    const std::optional<uint64_t> w = parse_decimal(whole, 6);
    if (!w) return false;
    uint64_t t = *w * 10;
    if (dot != std::string::npos) {
        // Exactly one digit must follow the dot: "4.2" gives 40 + 2 = 42, while "4." and "4.25"
        // are refused.
        if (dot + 2 != s.size() || s[dot + 1] < '0' || s[dot + 1] > '9') return false;
        t += static_cast<uint64_t>(s[dot + 1] - '0');
    }
    *tenths = static_cast<int32_t>(t);
    return true;
}

// The line the fields spell, or false when they are no good line.
bool read_fields(Fields& f, RecordLine* line) {
    if (f.count != field_count) return false;
    auto& t = f.text;
    if (!read_time(t[0], line)) return false;
    const int game = index_of(t[2], game_names);
    const int event = index_of(t[3], event_names);
    if (game < 0 || event < 0) return false;
    // Games count from 1: CONSTRUCT, at place 1 in the names, is game 2.
    line->game = static_cast<uint8_t>(game + 1);
    line->event = static_cast<RecordEvent>(event);
    if (!read_number(t[4], &line->operation) || !read_number(t[5], &line->joystick) ||
        !read_number(t[6], &line->eq_format) || !read_number(t[7], &line->top_number))
        return false;
    // The caller reuses one RecordLine, so these are reset here; otherwise a start line could
    // carry the result of the problem before it.
    line->first_try_right = -1;
    line->tenths = -1;
    line->how = RecordEnd::none;
    if (line->event == RecordEvent::problem) {
        if (t[8].empty()) return false;
        if (t[10] == "1")
            line->first_try_right = 1;
        else if (t[10] == "0")
            line->first_try_right = 0;
        else
            return false;
        if (!t[11].empty() && !read_tenths(t[11], &line->tenths)) return false;
    } else if (line->event == RecordEvent::end) {
        const int how = index_of(t[12], end_names);
        if (how < 0) return false;
        // The added 1 steps over none: "esc" is at place 1 and becomes RecordEnd::esc, which is 2.
        line->how = static_cast<RecordEnd>(how + 1);
    }
    line->player.assign(t[1]);
    line->problem.assign(t[8]);
    line->answers.assign(t[9]);
    return true;
}

bool is_header(const Fields& f) {
    if (f.count != field_count) return false;
    for (size_t i = 0; i < field_count; ++i)
        if (f.text[i] != header_names[i]) return false;
    return true;
}

}  // namespace

const char* record_game_name(int game) {
    return game >= 1 && game <= record_games ? game_names[game - 1] : "";
}

RecordRead read_record(std::string_view text) {
    RecordRead read;
    // A guess of 64 bytes to a line that saves reallocations; it sets no limit.
    read.lines.reserve(text.size() / 64);
    Fields fields;
    RecordLine line;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        // Empty lines are passed over before split_line, which would make one empty field of them
        // and so count them as damage.
        if (text[pos] == '\n' ||
            (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')) {
            pos += text[pos] == '\n' ? 1 : 2;  // an empty line
            continue;
        }
        const bool split = split_line(text, &pos, &fields);
        if (split && read_fields(fields, &line)) {
            // The line is filled again after being moved from. That works because read_fields sets
            // every member before it returns true.
            read.lines.push_back(std::move(line));
            continue;
        }
        if (split && is_header(fields)) continue;
        // Damaged: go on after its first line end.
        ++read.damaged;
        // The search begins at the line's start and not at pos, because an unclosed or stray quote
        // may have carried split_line across many good lines. Only the text up to the first
        // newline is given up.
        const size_t end = text.find('\n', start);
        pos = end == std::string_view::npos ? text.size() : end + 1;
    }
    return read;
}

RecordRead read_record_file(const std::filesystem::path& path) {
    std::error_code ec;
    // The form with an error code does not throw; a missing path or a folder gives an empty
    // result.
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    std::string text;
    read_whole_file(path.string(), &text);
    return read_record(text);
}

int32_t days_from_date(int year, int month, int day) {
    // The proleptic Gregorian calendar, years from March (H. Hinnant's method).
    year -= month <= 2;
    // An era is 400 years or 146097 days, after which the calendar repeats. Subtracting 399 makes
    // the division round down for negative years.
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yoe = year - era * 400;
    // Days since 1 March: 1 March gives 0 and 1 April gives 155 / 5 = 31. With the year starting
    // in March, the leap day comes last and shifts no other month.
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01. For 1970-01-01 itself, era is 4
    // and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

namespace {

void date_of(int32_t z, int* year, int* month, int* day) {
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    // The corrections take the leap days out of doe, so that dividing by 365 gives the right year
    // even on its last day.
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // The month counted from March as 0: doy 306 gives 1532 / 153 = 10, which is January, and the
    // day comes out as 306 - 306 + 1 = 1.
    const int mp = (5 * doy + 2) / 153;
    *day = doy - (153 * mp + 2) / 5 + 1;
    *month = mp < 10 ? mp + 3 : mp - 9;
    *year = yoe + era * 400 + (*month <= 2);
}

}  // namespace

std::string date_of_day(int32_t day) {
    int y, m, d;
    date_of(day, &y, &m, &d);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
    return text;
}

// The remainder of a negative day is negative in C++, hence the added 7. Day -1 gives (-1 + 7 + 3)
// % 7 = 2, a Wednesday.
int weekday_of_day(int32_t day) {
    // 1970-01-01 was a Thursday (3 counting from Monday 0).
    return ((day % 7) + 7 + 3) % 7;
}

void month_day_of_day(int32_t day, int* month, int* day_of_month) {
    int y;
    date_of(day, &y, month, day_of_month);
}

}  // namespace hosts
