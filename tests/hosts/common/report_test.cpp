// The parents' report made from a small record: its counts, the hard sums,
// what it says of each game, and that the record's text stays text.
#include "hosts/common/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The day is fixed so that the 30-day window and the dates in the expected titles don't move with
// the clock. Anna's first session, on 1 November 2026, lies 75 days before it, well outside the
// window.
const int32_t today = hosts::days_from_date(2027, 1, 15);  // a Friday

// Anna's record: a session long before the report's 30 days, then
// EQUATION (7 + 8 wrong twice, 9 - 4 once of two, 5 + 5 twice of three,
// 3 + 4 right each time), two damaged lines, CONSTRUCT (scenes 4 and 7),
// FREIGHT DEPOT (one delivery of two) and PATTERNS (a problem of markup and
// quotes), the program closed during it.
const char fixture[] =
    "time,player,game,event,operation,joystick,eq_format,top_number,problem,answers,"
    "first_try_right,seconds,how_ended\r\n"
    "2026-11-01 09:00:00,Anna,EQUATION,start,2,0,1,10,,,,,\r\n"
    "2026-11-01 09:00:05,Anna,EQUATION,problem,2,0,1,10,1 + ? = 2,1,1,2.0,\r\n"
    "2026-11-01 09:03:00,Anna,EQUATION,end,2,0,1,10,,,,,praise\r\n"
    "2027-01-14 10:00:00,Anna,EQUATION,start,2,0,1,10,,,,,\r\n"
    "2027-01-14 10:00:10,Anna,EQUATION,problem,2,0,1,10,7 + ? = 15,9 8,0,6.0,\r\n"
    "2027-01-14 10:00:20,Anna,EQUATION,problem,2,0,1,10,7 + 8 = ?,14 15,0,5.1,\r\n"
    "2027-01-14 10:00:30,Anna,EQUATION,problem,2,0,1,10,3 + 4 = ?,7,1,2.2,\r\n"
    "2027-01-14 10:00:40,Anna,EQUATION,problem,2,0,1,10,3 + ? = 7,4,1,1.9,\r\n"
    "2027-01-14 10:05:00,Anna,EQUATION,problem,2,0,1,10,\"4 + ? = 5,1,1,1.0,\r\n"
    "2027-01-14 10:06:00,Anna,EQUATION,problem,2,0,1,10,4 + ? = 5,1,1,1.0\r\n"
    "2027-01-14 10:07:00,Anna,EQUATION,problem,1,0,1,10,9 - ? = 5,3 4,0,4.0,\n"
    "2027-01-14 10:07:10,Anna,EQUATION,problem,1,0,1,10,9 - 4 = ?,5,1,1.5,\n"
    "2027-01-14 10:08:00,Anna,EQUATION,problem,2,0,1,10,5 + 5 = ?,10,1,2.0,\r\n"
    "2027-01-14 10:08:10,Anna,EQUATION,problem,2,0,1,10,5 + ? = 10,4 5,0,3.0,\r\n"
    "2027-01-14 10:08:20,Anna,EQUATION,problem,2,0,1,10,? + 5 = 10,5,1,2.5,\r\n"
    "2027-01-14 10:12:00,Anna,EQUATION,end,2,0,1,10,,,,,praise\r\n"
    "2027-01-15 16:00:00,Anna,CONSTRUCT,start,2,0,1,10,,,,,\r\n"
    "2027-01-15 16:00:10,Anna,CONSTRUCT,problem,2,0,1,10,scene 4: 2 + ? = 5,3,1,3.0,\r\n"
    "2027-01-15 16:00:20,Anna,CONSTRUCT,problem,2,0,1,10,scene 4: 1 + 1 = ?,2,1,2.0,\r\n"
    "2027-01-15 16:01:00,Anna,CONSTRUCT,problem,1,0,1,10,scene 7: 6 - ? = 2,3 4,0,9.0,\r\n"
    "2027-01-15 16:05:00,Anna,CONSTRUCT,end,2,0,1,10,,,,,praise\r\n"
    "2027-01-15 16:10:00,Anna,FREIGHT DEPOT,start,2,0,0,6,,,,,\r\n"
    "2027-01-15 16:10:04,Anna,FREIGHT DEPOT,problem,2,0,0,6,job ADD: 1 + 1 = ?,2,1,8.5,\r\n"
    "2027-01-15 16:11:00,Anna,FREIGHT DEPOT,problem,2,0,0,6,job ADD: 5 + 1 = ?,4,0,,\r\n"
    "2027-01-15 16:14:00,Anna,FREIGHT DEPOT,end,2,0,0,6,,,,,esc\r\n"
    "2027-01-15 17:00:00,\"<script>alert('x')</script>\",PATTERNS,start,3,0,0,0,,,,,\r\n"
    "2027-01-15 17:00:10,Anna,PATTERNS,problem,3,0,0,0,difficulty 3 level 2 row 1: AB?,1,1,3.0,"
    "\r\n"
    "2027-01-15 17:01:00,Anna,PATTERNS,problem,3,0,0,0,\"difficulty 3 level 3 row 2: <img "
    "src=x onerror=alert(1)>, \"\"boo\"\"\",\"2 \"\"1\"\" & '3'\",0,7.0,\r\n"
    "2027-01-15 17:03:00,Anna,PATTERNS,end,3,0,0,0,,,,,left\r\n";

// This name is passed in beside the record and has double quotes, while the script text in the
// fixture's player column has single ones. The heading checked later can therefore only have come
// from here.
const std::string anna_name = "<script>alert(\"x\")</script>";

// Renders two players afresh for each test: Anna with the whole fixture, and Zoë with an empty
// record, so that the page of a player without practice is covered as well.
std::string report() {
    return hosts::practice_report_html(
        {{anna_name, hosts::read_record(fixture)}, {"Zoë", hosts::RecordRead{}}}, today);
}

// The part of html from the first from to the next to.
std::string part(const std::string& html, const std::string& from, const std::string& to) {
    // The result keeps the opening marker and stops before the closing one. Without the opening
    // marker it is empty; without the closing one, find gives npos and substr runs to the end of
    // the page.
    const size_t start = html.find(from);
    if (start == std::string::npos) return "";
    return html.substr(start, html.find(to, start) - start);
}

// The first damaged line has a quote that is never closed, the second has 12 fields where the
// header names 13. An unclosed quote must spoil only its own line: if it swallowed the lines after
// it, fewer than 27 would remain.
TEST(Report, TheFixtureReadsWithItsTwoDamagedLines) {
    const hosts::RecordRead read = hosts::read_record(fixture);
    EXPECT_EQ(read.damaged, 2u);
    EXPECT_EQ(read.lines.size(), 27u);
}

TEST(Report, CountsTheDaysMinutesAndProblemsOfTheLast30Days) {
    const std::string html = report();
    // Only the tiles are searched, as a short text such as a bold 2 could also match elsewhere on
    // the page.
    const std::string tiles = part(html, "<div class=\"tiles\">", "<div class=\"charts\">");
    // Days: the 14th and the 15th. Minutes: 12 + 5 + 4 + 3. Problems: 9 + 3 + 2 + 2,
    // 9 of them right at the first try.
    EXPECT_NE(tiles.find("<b>2</b><span>days played of 30"), std::string::npos) << tiles;
    // The average divides by the days played, not by 30: 24 minutes over 2 days is 12.
    EXPECT_NE(tiles.find("<b>24</b><span>minutes played, about 12 a day played"), std::string::npos)
        << tiles;
    EXPECT_NE(tiles.find("<b>16</b><span>problems"), std::string::npos) << tiles;
    // 9 right out of 16 is 56.25%, shown as a whole number.
    EXPECT_NE(tiles.find("<b>56%</b><span>right at the first try"), std::string::npos) << tiles;
    EXPECT_NE(html.find("<title>14 Jan: 9 problems, 5 right at the first try</title>"),
              std::string::npos);
    EXPECT_NE(html.find("<title>15 Jan: 7 problems, 4 right at the first try</title>"),
              std::string::npos);
    EXPECT_NE(html.find("<title>14 Jan: 12 minutes</title>"), std::string::npos);
    // This sentence covers the whole record, so the November problem counts here: 16 + 1 = 17.
    EXPECT_NE(html.find("Recorded since Sunday 1 November 2026: 17 problems in all."),
              std::string::npos);
    EXPECT_NE(html.find("2 lines of the record could not be read."), std::string::npos);
}

// A sum is filed under its completed fact, wherever the question mark stood: 7 + ? = 15 and 7 + 8
// = ? both count for 7+8, and 9 - ? = 5 counts for 9-4.
TEST(Report, TheSumsGotWrongAreTheHardCellsOfTheirGrid) {
    const std::string html = report();
    // First-try results behind the looks: 7+8 has 0 of 2, 9-4 has 1 of 2, 5+5 has 2 of 3 and 3+4
    // has 2 of 2. Half right is thus still hard, and two thirds is fair.
    const std::pair<const char*, const char*> cells[] = {
        {"7+8", "hard"}, {"9-4", "hard"}, {"5+5", "fair"}, {"3+4", "good"}};
    for (const auto& [fact, look] : cells)
        EXPECT_NE(
            html.find("<g class=\"cell " + std::string(look) + "\" data-fact=\"" + fact + "\">"),
            std::string::npos)
            << fact << " should look " << look;
    // Each fact has one cell; the one played before the 30 days has none, and
    // CONSTRUCT's sums are not EQUATION's facts.
    size_t facts = 0;
    // Each search starts one character past the last match; starting at the match itself would
    // find it again for ever.
    for (size_t at = html.find("data-fact="); at != std::string::npos;
         at = html.find("data-fact=", at + 1))
        ++facts;
    EXPECT_EQ(facts, 4u);
    // The weakest fact comes first, and the closing tag in the expected text proves that the fair
    // 5 + 5 isn't listed after it. The minus sign here is the typographic one, unlike the plain
    // hyphen in data-fact.
    EXPECT_NE(html.find("<b>To practise:</b> <span class=\"nowrap\">7 + 8 (0 of 2)</span>, "
                        "<span class=\"nowrap\">9 − 4 (1 of 2)</span></p>"),
              std::string::npos);
}

TEST(Report, EachGameSaysWhatWasPlayed) {
    const std::string html = report();
    EXPECT_NE(html.find("<p class=\"figure\">2 scenes built</p>"), std::string::npos);
    EXPECT_NE(html.find("title=\"scene 4: 2 problems, 2 right at the first try\""),
              std::string::npos);
    // The wording has no singular, so one problem reads "1 problems".
    EXPECT_NE(html.find("title=\"scene 7: 1 problems, 0 right at the first try\""),
              std::string::npos);
    // Of the two ADD jobs, 1 + 1 was right at once, while 5 + 1 was answered 4 and has no time
    // recorded. One right of two gives the 50%.
    EXPECT_NE(html.find("<tr><td>Adding</td><td>1</td><td>0</td><td>1</td><td>50%</td></tr>"),
              std::string::npos);
    // Both PATTERNS problems fall on one day at levels 2 and 3, so the day's title gives a range.
    EXPECT_NE(html.find("<title>15 Jan: difficulty 3, level 2 to 3</title>"), std::string::npos);
}

TEST(Report, TheLatestSessionIsShownProblemByProblem) {
    const std::string html = report();
    const std::string latest = part(html, "<section class=\"latest\">", "</section>");
    // The session's last line says "left", which the report words as the program being closed. The
    // 3 minutes run from 17:00 to 17:03.
    EXPECT_NE(latest.find("PATTERNS, Friday 15 January 2027 at 17:00, 3 minutes, the program "
                          "was closed."),
              std::string::npos)
        << latest;
    const size_t first = latest.find("difficulty 3 level 2 row 1: AB?");
    const size_t second = latest.find("difficulty 3 level 3 row 2:");
    // Both must be found before they are compared: npos is the largest size_t, so a missing second
    // problem would still pass the order check.
    EXPECT_NE(first, std::string::npos);
    EXPECT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    // FREIGHT DEPOT was played earlier the same day, so this shows that only the last session is
    // listed, not the last day.
    EXPECT_EQ(latest.find("job ADD"), std::string::npos);
}

TEST(Report, TextFromTheRecordStaysText) {
    const std::string html = report();
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("<img"), std::string::npos);
    EXPECT_NE(html.find("<h1>&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;</h1>"),
              std::string::npos);
    // The record doubles quotes inside a quoted field. Reading turns each pair into one quote and
    // keeps the comma as text, and only then is the result escaped for HTML.
    EXPECT_NE(html.find("difficulty 3 level 3 row 2: &lt;img src=x onerror=alert(1)&gt;, "
                        "&quot;boo&quot;"),
              std::string::npos);
    EXPECT_NE(html.find("tried 2 &quot;1&quot; &amp; &#39;3&#39;, 7.0 s"), std::string::npos);
    // An ampersand that escaping itself adds must not be escaped again, or < would end up as
    // &amp;lt;.
    EXPECT_EQ(hosts::escape_html("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e&#39;f");
    EXPECT_EQ(hosts::escape_html("Zoë 李雷"), "Zoë 李雷");
}

TEST(Report, OnePrintedA4PagePerPlayer) {
    const std::string html = report();
    EXPECT_NE(html.find("@page{size:A4"), std::string::npos);
    // The match is exact, line break included, so reordering or rewrapping these style rules fails
    // the test even if the printed page stays the same.
    EXPECT_NE(html.find(".player{width:auto;margin:0;padding:0;border-radius:0;box-shadow:none;"
                        "background:none;\nbreak-after:page;page-break-after:always"),
              std::string::npos);
    size_t pages = 0;
    for (size_t at = html.find("<section class=\"player\">"); at != std::string::npos;
         at = html.find("<section class=\"player\">", at + 1))
        ++pages;
    EXPECT_EQ(pages, 2u);
    const std::string zoe = part(html, "<h1>Zoë</h1>", "</section>");
    EXPECT_NE(zoe.find("No practice recorded yet."), std::string::npos) << zoe;
    EXPECT_NE(zoe.find("Every line of the record could be read."), std::string::npos) << zoe;
    // No address outside the page: no link, no image, no font from elsewhere.
    EXPECT_EQ(html.find("http"), std::string::npos);
    EXPECT_EQ(html.find("url("), std::string::npos);
    EXPECT_EQ(html.find("<a "), std::string::npos);
}

TEST(Report, NoPlayersNoPractice) {
    const std::string html = hosts::practice_report_html({}, today);
    EXPECT_NE(html.find("No practice recorded yet."), std::string::npos);
    // A record can have no readable line and still count 3 damaged ones; these must be reported
    // even when there is no practice to show.
    const std::string empty = hosts::practice_report_html({{"", hosts::RecordRead{{}, 3}}}, today);
    EXPECT_NE(empty.find("<h1>Played without a name</h1>"), std::string::npos);
    EXPECT_NE(empty.find("3 lines of the record could not be read."), std::string::npos);
}

}  // namespace
