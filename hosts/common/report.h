// The parents' report: what each child practised, as one self-contained HTML
// page (no network, no script; the charts are inline SVG) that prints on one
// A4 page per player. Every host makes it with this one code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/record_reader.h"

namespace hosts {

// One player's record as read.
struct PlayerRecord {
    std::string name;  // the player's name; empty: the record kept without a player
    RecordRead record;
};

// How many days back the report looks, today included.
inline constexpr int report_days = 30;

// The report on players, in their order, as of the local date today (days
// since 1970-01-01). For each: the days played and minutes a day, the
// problems a day and the share right at the first try (the last report_days
// days); EQUATION's facts as two grids, first number by second number, one
// for addition and one for subtraction, each cell coloured by its share
// right at the first try, the hard ones (under two thirds) marked
// class="cell hard"; CONSTRUCT's scenes built; FREIGHT DEPOT's jobs and
// deliveries; PATTERNS' difficulty and level each day; then the latest
// session problem by problem, and how many lines of the record could not be
// read. All text from the records is escaped (escape_html).
std::string practice_report_html(const std::vector<PlayerRecord>& players, int32_t today);

// text with &, <, >, " and ' written as character references, so that it
// shows as text in an HTML element or attribute and never as markup.
std::string escape_html(std::string_view text);

}  // namespace hosts
