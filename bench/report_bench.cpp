// Prints how long the parents' report takes on a record of ten years of daily
// play (about 400 000 lines): writing the record, reading it back, making the
// report. `report_bench [REPORT.html]` also keeps the report made.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "hosts/common/practice_record.h"
#include "hosts/common/record_reader.h"
#include "hosts/common/report.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// second counts from midnight, so 54000 becomes " 15:00:00" after the date. Nothing here wraps at
// 24 hours; the caller has to keep second below 86400.
std::string stamp(int32_t day, int second) {
    char text[32];
    std::snprintf(text, sizeof text, " %02d:%02d:%02d", second / 3600, second / 60 % 60,
                  second % 60);
    return hosts::date_of_day(day) + text;
}

// A child's ten years to today: every day a session or two of one of the
// four games, each problem answered right at once, later, or never.
std::string ten_years(int32_t today, size_t* lines) {
    // The fixed seed, with a plain remainder in pick instead of a library distribution, gives the
    // same record on every run, so timings can be compared.
    std::mt19937 random(20270103);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const char* games[] = {"EQUATION", "CONSTRUCT", "FREIGHT DEPOT", "PATTERNS"};
    const char* jobs[] = {"SUB", "ADD", "MIXED", "ORDER", "EVEN", "ODD"};
    std::string text = hosts::practice_record_header();
    *lines = 0;
    // Both ends are included, so 3653 days. A session writes 73 lines (start, 71 problems, end),
    // and at 1.5 sessions a day on average that makes about 400 000.
    for (int32_t day = today - 3652; day <= today; ++day) {
        // Play starts between 15:00:00 and 18:59:59. A session advances the clock by at most 71 *
        // 13 + 600 = 1523 seconds, so even two of them end well before midnight.
        int second = 15 * 3600 + pick(4 * 3600);
        for (int session = 1 + pick(2); session > 0; --session) {
            const int game = pick(4);
            const std::string op = std::to_string(1 + pick(game == 3 ? 4 : 6));
            // Captures by reference: each line is stamped with second as it stands at the call, so
            // the clock must be moved on after a line is written.
            auto line = [&](const char* event, const std::string& problem,
                            const std::string& answers, const std::string& first,
                            const std::string& seconds, const char* how) {
                text += hosts::csv_line({stamp(day, second), "Anna", games[game], event, op, "0",
                                         "1", "10", problem, answers, first, seconds, how});
                ++*lines;
            };
            line("start", "", "", "", "", "");
            for (int p = 0; p < 71; ++p) {
                const int a = pick(11), b = pick(11);
                std::string problem;
                if (game == 0) problem = std::to_string(a) + " + ? = " + std::to_string(a + b);
                // The first number is the sum a + b, so the result is a and never negative.
                if (game == 1)
                    problem = "scene " + std::to_string(1 + p / 5) + ": " + std::to_string(a + b) +
                              " - " + std::to_string(b) + " = ?";
                if (game == 2) problem = std::string("job ") + jobs[pick(6)] + ": crate 3 of 3 4 6";
                if (game == 3)
                    problem = "difficulty " + op + " level " + std::to_string(1 + p / 12) +
                              " row " + std::to_string(p + 1) + ": ABAB?";
                // 0 to 6 give one answer and a first mark of 1; 7 and 8 give two answers and a 0;
                // 9 does too but leaves the seconds empty.
                const int way = pick(10);
                // In tenths of a second, 20 to 119: 47 is written as "4.7" and moves the clock on
                // by 4 + 2 seconds.
                const int taken = 20 + pick(100);
                line("problem", problem, way < 7 ? "4" : "5 4", way < 7 ? "1" : "0",
                     way < 9 ? std::to_string(taken / 10) + "." + std::to_string(taken % 10) : "",
                     "");
                second += taken / 10 + 2;
            }
            line("end", "", "", "", "", pick(5) ? "praise" : "esc");
            second += 600;
        }
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const int32_t today = hosts::days_from_date(2027, 1, 3);
    size_t lines = 0;
    Clock::time_point start = Clock::now();
    const std::string text = ten_years(today, &lines);
    const double made_ms = ms_since(start);
    const fs::path path = fs::temp_directory_path() / "miraboo-report-bench.csv";
    // The unnamed stream is closed at the end of this statement, so the whole record is written
    // out before the first read.
    std::ofstream(path, std::ios::binary) << text;

    // The fastest round is kept, as the one least disturbed by other work on the machine; the
    // start value only has to exceed any real time.
    double best_read_ms = 1e9, best_report_ms = 1e9;
    std::string html;
    hosts::RecordRead read;
    for (int round = 0; round < 5; ++round) {
        start = Clock::now();
        read = hosts::read_record_file(path);
        best_read_ms = std::min(best_read_ms, ms_since(start));
        start = Clock::now();
        html = hosts::practice_report_html({{"Anna", read}}, today);
        best_report_ms = std::min(best_report_ms, ms_since(start));
    }
    std::printf("record: %zu lines, %.1f MB (made in %.0f ms)\n", lines, text.size() / 1e6,
                made_ms);
    std::printf("read:   %.1f ms (%zu lines read, %zu damaged), best of 5\n", best_read_ms,
                read.lines.size(), read.damaged);
    std::printf("report: %.1f ms (%zu bytes of HTML), best of 5\n", best_report_ms, html.size());
    // The two bests may come from different rounds.
    std::printf("read + report: %.1f ms\n", best_read_ms + best_report_ms);
    fs::remove(path);
    if (argc > 1) std::ofstream(argv[1], std::ios::binary) << html;
    return 0;
}
