#include "hosts/common/report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

namespace hosts {

namespace {

constexpr int64_t day_s = 86400;
// A session whose end was never written counts to its last line, and no
// session counts more than this.
constexpr int64_t longest_session_s = 3 * 3600;
// The highest first or second number the EQUATION grids show.
constexpr int grid_max = 20;
// The rows of problems the latest session shows, one by one.
constexpr size_t latest_rows = 10;

const char* const month_names[12] = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};
const char* const weekday_names[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                      "Friday", "Saturday", "Sunday"};
// FREIGHT DEPOT's job orders by operation 1..6: the record's word and the
// parents' words.
const char* const job_codes[6] = {"SUB", "ADD", "MIXED", "ORDER", "EVEN", "ODD"};
const char* const job_words[6] = {"Taking away",    "Adding",    "Both",
                                  "Smallest first", "Even ones", "Odd ones"};

// ---- facts from the record ----

struct Session {
    int game = 0;
    int operation = 0;
    int32_t day = 0;  // the day it started
    int64_t start_s = 0, last_s = 0;
    RecordEnd how = RecordEnd::none;
    std::vector<const RecordLine*> problems;
    int64_t seconds() const { return std::min(last_s - start_s, longest_session_s); }
};

int64_t at_s(const RecordLine& l) {
    return int64_t{l.day} * day_s + l.second;
}

// The sessions of a record, in its order: a start opens one (ending one still
// open), its end closes it; problems with none open, or of another game, open
// one of their own.
std::vector<Session> sessions_of(const RecordRead& record) {
    std::vector<Session> sessions;
    bool open = false;
    auto begin = [&](const RecordLine& l) {
        Session s;
        s.game = l.game;
        s.operation = l.operation;
        s.day = l.day;
        s.start_s = s.last_s = at_s(l);
        sessions.push_back(std::move(s));
        open = true;
    };
    for (const RecordLine& l : record.lines) {
        switch (l.event) {
            case RecordEvent::start:
                begin(l);
                break;
            case RecordEvent::problem: {
                if (!open || sessions.back().game != l.game) begin(l);
                Session& s = sessions.back();
                s.problems.push_back(&l);
                const int64_t done = at_s(l) + (l.tenths > 0 ? l.tenths / 10 : 0);
                s.last_s = std::max(s.last_s, done);
                break;
            }
            case RecordEvent::end:
                if (!open || sessions.back().game != l.game) break;
                sessions.back().last_s = std::max(sessions.back().last_s, at_s(l));
                sessions.back().how = l.how;
                open = false;
                break;
        }
    }
    return sessions;
}

struct Tally {
    int tries = 0, right = 0;  // problems, and those right at the first try
    void add(const RecordLine& l) {
        ++tries;
        right += l.first_try_right == 1;
    }
    double share() const { return tries ? double(right) / tries : 0; }
};

// How a share of first tries right looks: "good" all, "fair" two thirds or
// more, "hard" less; "none" without a try.
const char* share_class(const Tally& t) {
    if (t.tries == 0) return "none";
    if (t.right == t.tries) return "good";
    return 3 * t.right >= 2 * t.tries ? "fair" : "hard";
}

// An EQUATION or CONSTRUCT problem, "3 + ? = 7" or "scene 4: 9 - 4 = ?", as
// its first and second number and its operation; false when it is not one.
bool equation_of(std::string_view text, int* scene, bool* addition, int* first, int* second) {
    *scene = 0;
    if (text.starts_with("scene ")) {
        const size_t colon = text.find(": ");
        if (colon == std::string_view::npos) return false;
        for (char c : text.substr(6, colon - 6)) {
            if (c < '0' || c > '9' || *scene > 99) return false;
            *scene = *scene * 10 + (c - '0');
        }
        text.remove_prefix(colon + 2);
    }
    std::string_view parts[5];
    for (int i = 0; i < 5; ++i) {
        const size_t space = text.find(' ');
        parts[i] = text.substr(0, space);
        if ((i < 4) != (space != std::string_view::npos)) return false;  // five words
        if (i < 4) text.remove_prefix(space + 1);
    }
    if ((parts[1] != "+" && parts[1] != "-") || parts[3] != "=") return false;
    int v[3];
    int missing = -1;
    const std::string_view numbers[3] = {parts[0], parts[2], parts[4]};
    for (int i = 0; i < 3; ++i) {
        if (numbers[i] == "?") {
            if (missing >= 0) return false;
            missing = i;
            v[i] = 0;
            continue;
        }
        if (numbers[i].empty() || numbers[i].size() > 3) return false;
        v[i] = 0;
        for (char c : numbers[i]) {
            if (c < '0' || c > '9') return false;
            v[i] = v[i] * 10 + (c - '0');
        }
    }
    if (missing < 0) return false;
    *addition = parts[1] == "+";
    // a + b = c, a - b = c.
    if (missing == 0) v[0] = *addition ? v[2] - v[1] : v[2] + v[1];
    if (missing == 1) v[1] = *addition ? v[2] - v[0] : v[0] - v[2];
    *first = v[0];
    *second = v[1];
    return v[0] >= 0 && v[1] >= 0;
}

// FREIGHT DEPOT's job (0..5) of a problem "job ADD: ...", else of operation.
int job_of(std::string_view problem, int operation) {
    for (int j = 0; j < 6; ++j)
        if (problem.starts_with(std::string("job ") + job_codes[j] + ":")) return j;
    return operation >= 1 && operation <= 6 ? operation - 1 : -1;
}

// The whole number of one or two digits at the start of *text, taken off it;
// -1 when there is none.
int small_number(std::string_view* text) {
    size_t digits = 0;
    int n = 0;
    while (digits < text->size() && digits < 3 && (*text)[digits] >= '0' && (*text)[digits] <= '9')
        n = n * 10 + ((*text)[digits++] - '0');
    if (digits == 0 || digits > 2) return -1;
    text->remove_prefix(digits);
    return n;
}

// PATTERNS' "difficulty 3 level 2 row 4: ..." as its difficulty and level.
bool pattern_of(std::string_view problem, int* difficulty, int* level) {
    const std::string_view head = "difficulty ", middle = " level ";
    if (!problem.starts_with(head)) return false;
    problem.remove_prefix(head.size());
    *difficulty = small_number(&problem);
    if (*difficulty < 0 || !problem.starts_with(middle)) return false;
    problem.remove_prefix(middle.size());
    *level = small_number(&problem);
    return *level >= 0;
}

// What the report shows of one player.
struct Summary {
    int32_t first_day = 0, today = 0;
    bool any_line = false;
    size_t problems_ever = 0;
    std::array<double, report_days> minutes{};
    std::array<Tally, report_days> day_problems{};
    std::array<bool, report_days> played{};
    Tally month;
    // EQUATION: [0] addition, [1] subtraction; first by second number.
    Tally facts[2][grid_max + 1][grid_max + 1];
    int fact_max[2] = {0, 0};
    bool equation_played = false;
    // CONSTRUCT: scenes 1..12.
    std::array<Tally, 13> scene_problems{};
    std::array<int, 13> scenes_built{};
    bool construct_played = false;
    // FREIGHT DEPOT: jobs 0..5.
    struct Job {
        int games = 0, won = 0, deliveries = 0;
        Tally first;
    };
    std::array<Job, 6> jobs{};
    bool depot_played = false;
    // PATTERNS: each day's lowest and highest level, and its last difficulty.
    std::array<int, report_days> level_low{}, level_high{}, difficulty{};
    int level_max = 0;
    bool patterns_played = false;
    const Session* latest = nullptr;
    std::vector<Session> sessions;
};

// The day's place in the window, or -1 outside it.
int window_index(const Summary& s, int32_t day) {
    const int32_t back = s.today - day;
    return back >= 0 && back < report_days ? report_days - 1 - back : -1;
}

void count_session(Summary& s, const Session& session) {
    const int d = window_index(s, session.day);
    if (d < 0) return;
    s.played[d] = true;
    s.minutes[d] += session.seconds() / 60.0;
    int last_scene = 0;
    for (const RecordLine* l : session.problems) {
        s.day_problems[d].add(*l);
        s.month.add(*l);
        int scene = 0, first = 0, second = 0;
        bool addition = false;
        if (session.game == 1 && equation_of(l->problem, &scene, &addition, &first, &second) &&
            first <= grid_max && second <= grid_max) {
            const int op = addition ? 0 : 1;
            s.facts[op][first][second].add(*l);
            s.fact_max[op] = std::max({s.fact_max[op], first, second});
            s.equation_played = true;
        } else if (session.game == 2 &&
                   equation_of(l->problem, &scene, &addition, &first, &second) && scene >= 1 &&
                   scene <= 12) {
            s.scene_problems[scene].add(*l);
            if (last_scene && last_scene != scene) ++s.scenes_built[last_scene];
            last_scene = scene;
        } else if (session.game == 3) {
            const int job = job_of(l->problem, l->operation);
            if (job >= 0) {
                s.jobs[job].first.add(*l);
                s.jobs[job].deliveries += l->tenths >= 0;
            }
        } else if (session.game == 4) {
            int difficulty = 0, level = 0;
            if (!pattern_of(l->problem, &difficulty, &level)) continue;
            if (s.level_high[d] == 0 || level < s.level_low[d]) s.level_low[d] = level;
            s.level_high[d] = std::max(s.level_high[d], level);
            s.difficulty[d] = difficulty;
            s.level_max = std::max(s.level_max, level);
        }
    }
    if (session.game == 1) s.equation_played = true;
    if (session.game == 2) {
        s.construct_played = true;
        if (last_scene && session.how == RecordEnd::praise) ++s.scenes_built[last_scene];
    }
    if (session.game == 3) {
        s.depot_played = true;
        const int job =
            job_of(session.problems.empty() ? "" : session.problems[0]->problem, session.operation);
        if (job >= 0) {
            ++s.jobs[job].games;
            s.jobs[job].won += session.how == RecordEnd::praise;
        }
    }
    if (session.game == 4) s.patterns_played = true;
}

Summary summarise(const RecordRead& record, int32_t today) {
    Summary s;
    s.today = today;
    s.sessions = sessions_of(record);
    if (!record.lines.empty()) {
        s.any_line = true;
        s.first_day = record.lines.front().day;
        for (const RecordLine& l : record.lines) {
            s.first_day = std::min(s.first_day, l.day);
            s.problems_ever += l.event == RecordEvent::problem;
        }
    }
    for (const Session& session : s.sessions) {
        count_session(s, session);
        if (!session.problems.empty()) s.latest = &session;
    }
    return s;
}

// ---- writing ----

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", v);
    return text;
}

std::string one_decimal(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

std::string percent(const Tally& t) {
    return t.tries ? number(100.0 * t.right / t.tries) + "%" : "–";
}

std::string date_words(int32_t day) {
    int month = 1, dom = 1;
    month_day_of_day(day, &month, &dom);
    const std::string date = date_of_day(day);
    return std::string(weekday_names[weekday_of_day(day)]) + " " + std::to_string(dom) + " " +
           month_names[month - 1] + " " + date.substr(0, 4);
}

std::string short_date(int32_t day) {
    int month = 1, dom = 1;
    month_day_of_day(day, &month, &dom);
    return std::to_string(dom) + " " + std::string(month_names[month - 1]).substr(0, 3);
}

std::string minutes_words(double minutes) {
    if (minutes < 0.5) return "under a minute";
    const long m = std::lround(minutes);
    if (m < 60) return std::to_string(m) + (m == 1 ? " minute" : " minutes");
    return std::to_string(m / 60) + " h " + std::to_string(m % 60) + " min";
}

// A round top for an axis that reaches v: 1, 2 or 5 times a power of ten,
// and at least 2, so that the axis's middle mark is a whole number too.
double axis_top(double v) {
    if (v <= 2) return 2;
    double step = 1;
    while (step * 10 <= v) step *= 10;
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * step >= v) return m * step;
    return 10 * step;
}

// The frame of a chart over the report's days, width by height: the plot
// from x 30 to width - 4 and y 8 to height - 20, one column a day, weekends
// shaded, the day and month under every seventh day up to today.
struct Frame {
    double width, height;
    double left() const { return 30; }
    double right() const { return width - 4; }
    double top() const { return 8; }
    double bottom() const { return height - 20; }
    double column() const { return (right() - left()) / report_days; }
};
constexpr Frame day_chart{330, 120}, small_chart{220, 120};

std::string day_frame(const Summary& s, const Frame& f, const std::string& label, double top) {
    std::string svg = "<svg class=\"chart\" viewBox=\"0 0 " + number(f.width) + " " +
                      number(f.height) + "\" role=\"img\" aria-label=\"" + escape_html(label) +
                      "\">";
    for (int i = 0; i < report_days; ++i) {
        const int32_t day = s.today - (report_days - 1 - i);
        if (weekday_of_day(day) >= 5)
            svg += "<rect class=\"weekend\" x=\"" + one_decimal(f.left() + i * f.column()) +
                   "\" y=\"" + number(f.top()) + "\" width=\"" + one_decimal(f.column()) +
                   "\" height=\"" + number(f.bottom() - f.top()) + "\"/>";
        if ((report_days - 1 - i) % 7 == 0) {
            // Today's stands right-aligned under its column, within the frame.
            const bool last = i == report_days - 1;
            const double x = last ? f.right() : f.left() + (i + 0.5) * f.column();
            svg += "<text class=\"tick\" x=\"" + one_decimal(x) + "\" y=\"" + number(f.height - 8) +
                   "\" text-anchor=\"" + (last ? "end" : "middle") + "\">" + short_date(day) +
                   "</text>";
        }
    }
    for (int k = 0; k <= 2; ++k) {
        const double y = f.bottom() - (f.bottom() - f.top()) * k / 2;
        svg += "<line class=\"grid\" x1=\"" + number(f.left()) + "\" x2=\"" + number(f.right()) +
               "\" y1=\"" + one_decimal(y) + "\" y2=\"" + one_decimal(y) + "\"/>";
        svg += "<text class=\"tick\" x=\"" + number(f.left() - 4) + "\" y=\"" + one_decimal(y + 3) +
               "\" text-anchor=\"end\">" + number(top * k / 2) + "</text>";
    }
    return svg;
}

double bar_y(const Frame& f, double v, double top) {
    return f.bottom() - (f.bottom() - f.top()) * std::min(v, top) / top;
}

std::string bar(const Frame& f, double i, double from, double to, double top, const char* cls,
                const std::string& title) {
    const double y1 = bar_y(f, to, top), y0 = bar_y(f, from, top);
    if (y0 - y1 < 0.05) return "";
    return "<rect class=\"" + std::string(cls) + "\" x=\"" +
           one_decimal(f.left() + i * f.column() + 1.5) + "\" y=\"" + one_decimal(y1) +
           "\" width=\"" + one_decimal(f.column() - 3) + "\" height=\"" + one_decimal(y0 - y1) +
           "\" rx=\"1.5\"><title>" + title + "</title></rect>";
}

std::string minutes_chart(const Summary& s) {
    const Frame& f = day_chart;
    double most = 0;
    for (double m : s.minutes) most = std::max(most, m);
    const double top = axis_top(most);
    std::string svg = day_frame(s, f, "Minutes played each day", top);
    for (int i = 0; i < report_days; ++i)
        svg +=
            bar(f, i, 0, s.minutes[i], top, "bar-minutes",
                short_date(s.today - (report_days - 1 - i)) + ": " + minutes_words(s.minutes[i]));
    return svg + "</svg>";
}

std::string problems_chart(const Summary& s) {
    const Frame& f = day_chart;
    int most = 0;
    for (const Tally& t : s.day_problems) most = std::max(most, t.tries);
    const double top = axis_top(most);
    std::string svg = day_frame(s, f, "Problems each day", top);
    for (int i = 0; i < report_days; ++i) {
        const Tally& t = s.day_problems[i];
        const std::string title = short_date(s.today - (report_days - 1 - i)) + ": " +
                                  std::to_string(t.tries) + " problems, " +
                                  std::to_string(t.right) + " right at the first try";
        svg += bar(f, i, 0, t.right, top, "bar-right", title);
        svg += bar(f, i, t.right, t.tries, top, "bar-other", title);
    }
    return svg + "</svg>";
}

std::string levels_chart(const Summary& s) {
    const Frame& f = small_chart;
    // Room above the highest level for its difficulty; an even top, so the
    // middle line stands at a whole level.
    const int above = s.level_max + 1;
    const double top = above + above % 2;
    std::string svg = day_frame(s, f, "PATTERNS: level each day", top);
    for (int i = 0; i < report_days; ++i) {
        if (s.level_high[i] == 0 && s.level_low[i] == 0) continue;
        const double x = f.left() + (i + 0.5) * f.column();
        const double y0 = bar_y(f, s.level_low[i], top), y1 = bar_y(f, s.level_high[i], top);
        const std::string title =
            short_date(s.today - (report_days - 1 - i)) + ": difficulty " +
            std::to_string(s.difficulty[i]) + ", level " + std::to_string(s.level_low[i]) +
            (s.level_low[i] != s.level_high[i] ? " to " + std::to_string(s.level_high[i]) : "");
        svg += "<g class=\"level\"><title>" + title + "</title><line x1=\"" + one_decimal(x) +
               "\" x2=\"" + one_decimal(x) + "\" y1=\"" + one_decimal(y0) + "\" y2=\"" +
               one_decimal(y1) + "\"/><circle cx=\"" + one_decimal(x) + "\" cy=\"" +
               one_decimal(y1) + "\" r=\"3\"/><text class=\"tick\" x=\"" + one_decimal(x) +
               "\" y=\"" + one_decimal(y1 - 5) + "\" text-anchor=\"middle\">" +
               std::to_string(s.difficulty[i]) + "</text></g>";
    }
    return svg + "</svg>";
}

// One EQUATION grid: rows the first number, columns the second.
std::string fact_grid(const Summary& s, int op) {
    const int n = std::max(10, s.fact_max[op]);
    const double cell = 13, left = 18, top = 18;
    const double size_w = left + (n + 1) * cell + 2, size_h = top + (n + 1) * cell + 2;
    const char sign = op == 0 ? '+' : '-';
    std::string svg = "<svg class=\"grid-chart\" viewBox=\"0 0 " + number(size_w) + " " +
                      number(size_h) + "\" role=\"img\" aria-label=\"" +
                      (op == 0 ? "Addition" : "Subtraction") + " facts\">";
    svg += "<text class=\"corner\" x=\"9\" y=\"13\" text-anchor=\"middle\">" +
           std::string(op == 0 ? "+" : "−") + "</text>";
    for (int k = 0; k <= n; ++k) {
        const std::string at = std::to_string(k);
        svg += "<text class=\"tick\" x=\"" + one_decimal(left + k * cell + cell / 2) +
               "\" y=\"13\" text-anchor=\"middle\">" + at + "</text>";
        svg += "<text class=\"tick\" x=\"" + number(left - 3) + "\" y=\"" +
               one_decimal(top + k * cell + cell / 2 + 3) + "\" text-anchor=\"end\">" + at +
               "</text>";
    }
    for (int a = 0; a <= n; ++a)
        for (int b = 0; b <= n; ++b) {
            const Tally& t = s.facts[op][a][b];
            const std::string x = one_decimal(left + b * cell), y = one_decimal(top + a * cell);
            const char* cls = share_class(t);
            if (t.tries == 0) {
                svg += "<rect class=\"cell none\" x=\"" + x + "\" y=\"" + y + "\" width=\"" +
                       number(cell - 1) + "\" height=\"" + number(cell - 1) + "\" rx=\"2\"/>";
                continue;
            }
            const std::string fact = std::to_string(a) + sign + std::to_string(b);
            svg += "<g class=\"cell " + std::string(cls) + "\" data-fact=\"" + fact + "\"><title>" +
                   std::to_string(a) + " " + sign + " " + std::to_string(b) + ": " +
                   std::to_string(t.right) + " of " + std::to_string(t.tries) +
                   " right at the first try</title><rect x=\"" + x + "\" y=\"" + y + "\" width=\"" +
                   number(cell - 1) + "\" height=\"" + number(cell - 1) + "\" rx=\"2\"/>";
            if (std::string_view(cls) == "hard")
                svg += "<circle cx=\"" + one_decimal(left + b * cell + (cell - 1) / 2) +
                       "\" cy=\"" + one_decimal(top + a * cell + (cell - 1) / 2) + "\" r=\"2\"/>";
            svg += "</g>";
        }
    return svg + "</svg>";
}

// The hardest facts, in words: "7 + 8 (0 of 2)".
std::string hardest_facts(const Summary& s) {
    struct Fact {
        int op, a, b;
        Tally t;
    };
    std::vector<Fact> hard;
    for (int op = 0; op < 2; ++op)
        for (int a = 0; a <= grid_max; ++a)
            for (int b = 0; b <= grid_max; ++b) {
                const Tally& t = s.facts[op][a][b];
                if (t.tries && std::string_view(share_class(t)) == "hard")
                    hard.push_back({op, a, b, t});
            }
    std::stable_sort(hard.begin(), hard.end(), [](const Fact& x, const Fact& y) {
        if (x.t.share() != y.t.share()) return x.t.share() < y.t.share();
        return x.t.tries > y.t.tries;
    });
    if (hard.empty())
        return "<p class=\"note\">No hard sums: each one tried was right at the "
               "first try at least two times in three.</p>";
    std::string text = "<p class=\"note\"><b>To practise:</b> ";
    for (size_t i = 0; i < hard.size() && i < 8; ++i) {
        const Fact& f = hard[i];
        if (i) text += ", ";
        text += "<span class=\"nowrap\">" + std::to_string(f.a) + (f.op == 0 ? " + " : " − ") +
                std::to_string(f.b) + " (" + std::to_string(f.t.right) + " of " +
                std::to_string(f.t.tries) + ")</span>";
    }
    if (hard.size() > 8) text += " and " + std::to_string(hard.size() - 8) + " more";
    return text + "</p>";
}

// A game's card: its name and a few words under it, then body(s) when the
// game was played in the report's days.
std::string card(const char* cls, const char* game, const char* words, bool played,
                 std::string (*body)(const Summary&), const Summary& s) {
    return "<div class=\"" + std::string(cls) + "\"><h3>" + game + " <span class=\"sub\">" + words +
           "</span></h3>" +
           (played ? body(s) : "<p class=\"quiet\">Not played in these 30 days.</p>") + "</div>";
}

std::string equation_body(const Summary& s) {
    std::string html = "<div class=\"grids\">";
    for (int op = 0; op < 2; ++op) {
        const char* caption = op == 0 ? "Adding" : "Taking away";
        bool met = false;
        for (const auto& row : s.facts[op])
            for (const Tally& t : row) met = met || t.tries > 0;
        html += "<figure>" +
                (met ? fact_grid(s, op)
                     : "<p class=\"quiet unmet\">No " + std::string(op ? "taking away" : "adding") +
                           " in these 30 days.</p>") +
                "<figcaption>" + caption + "</figcaption></figure>";
    }
    html +=
        "<div class=\"grid-side\">"
        "<p class=\"legend\"><span class=\"key good\"></span>always right at the first try"
        "<br><span class=\"key fair\"></span>mostly right<br><span class=\"key hard\"></span>"
        "hard: less than two times in three<br><span class=\"key none\"></span>not met</p>" +
        hardest_facts(s) + "</div></div>";
    return html;
}

std::string construct_body(const Summary& s) {
    int built = 0;
    for (int k = 1; k <= 12; ++k) built += s.scenes_built[k];
    std::string html = "<p class=\"figure\">" + std::to_string(built) +
                       (built == 1 ? " scene" : " scenes") + " built</p><div class=\"scenes\">";
    for (int k = 1; k <= 12; ++k) {
        const Tally& t = s.scene_problems[k];
        html += "<div class=\"scene " + std::string(share_class(t)) + "\" title=\"scene " +
                std::to_string(k) + ": " + std::to_string(t.tries) + " problems, " +
                std::to_string(t.right) + " right at the first try\"><b>" + std::to_string(k) +
                "</b><small>" + (s.scenes_built[k] ? std::to_string(s.scenes_built[k]) + "×" : "") +
                "</small></div>";
    }
    return html + "</div>";
}

std::string depot_body(const Summary& s) {
    std::string html =
        "<table class=\"jobs\"><tr><th>job</th><th>played</th><th>won</th><th>delivered</th>"
        "<th>first try</th></tr>";
    for (int j = 0; j < 6; ++j) {
        const Summary::Job& job = s.jobs[j];
        if (job.games == 0 && job.first.tries == 0) continue;
        html += "<tr><td>" + std::string(job_words[j]) + "</td><td>" + std::to_string(job.games) +
                "</td><td>" + std::to_string(job.won) + "</td><td>" +
                std::to_string(job.deliveries) + "</td><td>" + percent(job.first) + "</td></tr>";
    }
    return html + "</table>";
}

const char* how_words(RecordEnd how) {
    switch (how) {
        case RecordEnd::praise:
            return "played to the end";
        case RecordEnd::esc:
            return "stopped with Esc";
        case RecordEnd::left:
            return "the program was closed";
        case RecordEnd::none:
            break;
    }
    return "not finished";
}

std::string clock_time(int second) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", second / 3600, second / 60 % 60);
    return text;
}

std::string latest_session(const Summary& s) {
    const Session* session = s.latest;
    if (!session) return "";
    const int64_t start = session->start_s;
    const int32_t day = static_cast<int32_t>(start / day_s);
    std::string html = "<section class=\"latest\"><h2>Latest session</h2><p class=\"when\">" +
                       std::string(record_game_name(session->game)) + ", " + date_words(day) +
                       " at " + clock_time(static_cast<int>(start % day_s)) + ", " +
                       minutes_words(session->seconds() / 60.0) + ", " + how_words(session->how) +
                       ".</p>";
    // As many columns as the longest problem leaves room for.
    size_t longest = 0;
    for (const RecordLine* l : session->problems) longest = std::max(longest, l->problem.size());
    const size_t columns = longest <= 14 ? 4 : longest <= 22 ? 3 : 2;
    const size_t shown_most = columns * latest_rows;
    html += "<ol class=\"problems\" style=\"grid-template-columns:repeat(" +
            std::to_string(columns) + ",minmax(0,1fr))\">";
    size_t shown = 0;
    for (const RecordLine* l : session->problems) {
        if (shown++ == shown_most) break;
        const char* cls = l->first_try_right == 1 ? "right" : l->tenths >= 0 ? "later" : "never";
        std::string detail;
        if (l->first_try_right == 1)
            detail = "✓";
        else if (l->answers.empty())
            detail = "no answer";
        else
            detail = "tried " + escape_html(l->answers);
        if (l->tenths >= 0)
            detail += (l->first_try_right == 1 ? " " : ", ") + one_decimal(l->tenths / 10.0) + " s";
        html += "<li class=\"" + std::string(cls) + "\"><span class=\"p\">" +
                escape_html(l->problem) + "</span><span class=\"a\">" + detail + "</span></li>";
    }
    html += "</ol>";
    if (session->problems.size() > shown_most)
        html += "<p class=\"quiet\">and " + std::to_string(session->problems.size() - shown_most) +
                " more problems.</p>";
    return html + "</section>";
}

std::string tile(const std::string& figure, const std::string& label) {
    return "<div class=\"tile\"><b>" + figure + "</b><span>" + label + "</span></div>";
}

std::string player_page(const PlayerRecord& player, int32_t today) {
    const Summary s = summarise(player.record, today);
    const std::string name =
        player.name.empty() ? "Played without a name" : escape_html(player.name);
    std::string html = "<section class=\"player\"><header><h1>" + name +
                       "</h1><p class=\"period\">MIRABOO practice, the 30 days from " +
                       short_date(today - report_days + 1) + " to " + date_words(today) +
                       "</p></header>";
    if (!s.any_line) {
        html += "<p class=\"empty\">No practice recorded yet.</p>";
    } else {
        int days = 0;
        double minutes = 0;
        for (int i = 0; i < report_days; ++i) {
            days += s.played[i];
            minutes += s.minutes[i];
        }
        html += "<div class=\"tiles\">" +
                tile(std::to_string(days), days == 1 ? "day played of 30" : "days played of 30") +
                tile(number(minutes),
                     "minutes played" +
                         (days ? ", about " + number(minutes / days) + " a day played" : "")) +
                tile(std::to_string(s.month.tries), "problems") +
                tile(percent(s.month), "right at the first try") + "</div>";
        html += "<div class=\"charts\"><figure><figcaption>Minutes played each day</figcaption>" +
                minutes_chart(s) +
                "</figure><figure><figcaption>Problems each day: <span class=\"key right\">"
                "</span>right at the first try <span class=\"key other\"></span>the rest"
                "</figcaption>" +
                problems_chart(s) + "</figure></div>";
        html +=
            "<div class=\"games\">" +
            card("card wide", "EQUATION", "each sum, first number down, second across",
                 s.equation_played, equation_body, s) +
            card("card", "CONSTRUCT", "scenes built", s.construct_played, construct_body, s) +
            card("card", "FREIGHT DEPOT", "jobs and deliveries", s.depot_played, depot_body, s) +
            card("card", "PATTERNS", "level each day, the difficulty above", s.patterns_played,
                 levels_chart, s) +
            "</div>";
        html += latest_session(s);
    }
    html += "<footer>";
    if (s.any_line)
        html += "Recorded since " + date_words(s.first_day) + ": " +
                std::to_string(s.problems_ever) + " problems in all. ";
    const size_t damaged = player.record.damaged;
    html += damaged == 0 ? "Every line of the record could be read."
                         : std::to_string(damaged) +
                               (damaged == 1 ? " line of the record could not be read."
                                             : " lines of the record could not be read.");
    return html + "</footer></section>";
}

const char style[] = R"(
:root{--ink:#33404d;--muted:#6f7b88;--line:#e4ded3;--paper:#fffdf9;--bg:#f3efe7;
--teal:#4f9d98;--good:#8cc9a0;--fair:#f3d58a;--hard:#e98f7a;--none:#f1ede6;--other:#e9e1d2}
*{box-sizing:border-box}
html{background:var(--bg);-webkit-print-color-adjust:exact;print-color-adjust:exact}
body{margin:0;padding:16px 0;color:var(--ink);font:13px/1.4 "Segoe UI","Noto Sans",
"DejaVu Sans",Helvetica,Arial,sans-serif}
.player{width:186mm;margin:0 auto 16px;padding:9mm 10mm;background:var(--paper);
border-radius:10px;box-shadow:0 1px 4px rgba(60,50,30,.12)}
header{display:flex;align-items:baseline;justify-content:space-between;gap:12px;
border-bottom:2px solid var(--teal);padding-bottom:4px;margin-bottom:10px}
h1{font-size:24px;margin:0;font-weight:600;overflow-wrap:anywhere}
h2{font-size:14px;margin:10px 0 4px;font-weight:600}
h3{font-size:12px;margin:0 0 4px;letter-spacing:.06em;font-weight:700}
.sub{font-weight:400;letter-spacing:0;color:var(--muted)}
.period{margin:0;color:var(--muted);text-align:right}
.tiles{display:grid;grid-template-columns:repeat(4,minmax(0,1fr));gap:8px;margin-bottom:6px}
.tile{background:#f6f1e8;border-radius:8px;padding:4px 10px;line-height:1.25}
.tile b{display:block;font-size:19px;font-weight:600;color:var(--teal)}
.tile span{color:var(--muted);font-size:11px}
.charts{display:grid;grid-template-columns:minmax(0,1fr) minmax(0,1fr);gap:12px}
figure{margin:0}
figcaption{font-size:11px;color:var(--muted)}
svg{display:block;width:100%;height:auto;font-family:inherit}
.tick{font-size:8px;fill:var(--muted)}
.corner{font-size:10px;fill:var(--ink);font-weight:700}
.grid{stroke:var(--line);stroke-width:.6}
.weekend{fill:#f7f3ec}
.bar-minutes{fill:var(--teal)}
.bar-right{fill:var(--good)}
.bar-other{fill:var(--other)}
.key{display:inline-block;width:9px;height:9px;border-radius:2px;margin:0 3px 0 6px;
vertical-align:-1px}
.key.right,.key.good{background:var(--good)}.key.other{background:var(--other)}
.key.fair{background:var(--fair)}.key.hard{background:var(--hard)}
.key.none{background:var(--none);border:1px solid var(--line)}
.games{display:grid;grid-template-columns:minmax(0,1fr) minmax(0,1.15fr) minmax(0,1fr);gap:8px;margin-top:6px}
.card{border:1px solid var(--line);border-radius:8px;padding:6px 8px}
.card.wide{grid-column:1/-1}
.grids{display:grid;grid-template-columns:repeat(3,minmax(0,1fr));gap:12px;align-items:start}
.grids figcaption{text-align:center}
.grid-chart{max-height:52mm}
.unmet{text-align:center;padding:18mm 0}
.cell rect,rect.cell{fill:var(--none)}
.cell.good rect{fill:var(--good)}.cell.fair rect{fill:var(--fair)}.cell.hard rect{fill:var(--hard)}
.cell.hard circle{fill:#7a2e1f}
.legend{margin:0 0 6px;font-size:11px;line-height:1.7}
.legend .key{margin-left:0}
.note{margin:0;font-size:11.5px}
.nowrap{white-space:nowrap}
.quiet{color:var(--muted);margin:4px 0}
.figure{margin:0 0 4px;font-size:12px}
.scenes{display:grid;grid-template-columns:repeat(6,minmax(0,1fr));gap:4px}
.scene{border-radius:5px;text-align:center;padding:3px 0;background:var(--none)}
.scene b{display:block;font-size:13px}
.scene small{display:block;height:13px;font-size:10px;color:var(--ink)}
.scene.good{background:var(--good)}.scene.fair{background:var(--fair)}
.scene.hard{background:var(--hard)}
.jobs{width:100%;border-collapse:collapse;font-size:11px}
.jobs th{font-weight:400;color:var(--muted);text-align:right;padding:0 2px}
.jobs td{text-align:right;padding:1px 2px;border-top:1px solid var(--line)}
.jobs th:first-child,.jobs td:first-child{text-align:left}
.level line{stroke:var(--teal);stroke-width:3;stroke-linecap:round}
.level circle{fill:var(--teal)}
.when{margin:0 0 4px;color:var(--muted)}
.problems{list-style:none;margin:0;padding:0;display:grid;
grid-template-columns:repeat(4,1fr);gap:3px 6px;font-size:10.5px}
.problems li{display:flex;justify-content:space-between;gap:4px;padding:1px 6px;
border-radius:4px;border-left:4px solid var(--good);background:#f8f5ef;min-width:0}
.problems li.later{border-left-color:var(--fair)}
.problems li.never{border-left-color:var(--hard)}
.problems .p{white-space:nowrap;overflow:hidden;text-overflow:ellipsis}
.problems .a{color:var(--muted);white-space:nowrap;overflow:hidden;text-overflow:ellipsis}
.empty{font-size:15px;color:var(--muted);margin:30px 0}
footer{margin-top:10px;padding-top:4px;border-top:1px solid var(--line);font-size:10.5px;
color:var(--muted)}
@page{size:A4;margin:10mm 12mm}
@media print{html,body{background:none}body{padding:0}
.player{width:auto;margin:0;padding:0;border-radius:0;box-shadow:none;background:none;
break-after:page;page-break-after:always;break-inside:avoid}
.player:last-child{break-after:auto;page-break-after:auto}}
)";

}  // namespace

std::string escape_html(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string practice_report_html(const std::vector<PlayerRecord>& players, int32_t today) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<title>MIRABOO practice report, " +
        date_of_day(today) + "</title><style>" + style + "</style></head><body>\n";
    if (players.empty())
        html +=
            "<section class=\"player\"><header><h1>MIRABOO practice</h1></header><p "
            "class=\"empty\">No practice recorded yet.</p></section>\n";
    for (const PlayerRecord& player : players) html += player_page(player, today) + "\n";
    return html + "</body></html>\n";
}

}  // namespace hosts
