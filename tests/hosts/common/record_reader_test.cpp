// Reading the practice record back: its CSV, its damaged lines, its dates.
#include "hosts/common/record_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "hosts/common/practice_record.h"
#include "support/in_temp_dir.h"

namespace {

using hosts::RecordEnd;
using hosts::RecordEvent;
using hosts::RecordLine;

// Names the record's thirteen columns in file order, ended by CR LF. The tests put it before their
// lines, so the text looks like a record from its first byte.
const std::string header =
    "time,player,game,event,operation,joystick,eq_format,top_number,problem,answers,"
    "first_try_right,seconds,how_ended\r\n";

// Covers the three events in one text, and three line endings: CR LF, a bare LF and none at all.
// The last line counts although nothing ends it.
TEST(RecordReader, ReadsEachKindOfLineWithItsFields) {
    const std::string text =
        header +
        "2027-01-15 08:00:03,Anna,EQUATION,start,2,0,1,9,,,,,\r\n"
        "2027-01-15 08:01:01,Anna,EQUATION,problem,2,0,1,10,3 + ? = 7,5 5 4,0,4.2,\r\n"
        "2027-01-15 08:01:10,Anna,EQUATION,problem,2,0,1,10,9 - 4 = ?,,0,,\n"  // a bare LF
        "2027-01-15 09:00:00,Anna,EQUATION,end,2,0,1,9,,,,,praise";            // no line end: read
    const hosts::RecordRead read = hosts::read_record(text);
    EXPECT_EQ(read.damaged, 0u);
    ASSERT_EQ(read.lines.size(), 4u);
    const RecordLine& start = read.lines[0];
    EXPECT_EQ(start.day, hosts::days_from_date(2027, 1, 15));
    // The time of day is kept as seconds since midnight, apart from the day: 08:00:03 gives 28803.
    EXPECT_EQ(start.second, 8 * 3600 + 3);
    EXPECT_EQ(start.player, "Anna");
    EXPECT_EQ(start.game, 1);
    EXPECT_EQ(start.event, RecordEvent::start);
    // An empty field reads as -1, not 0, because 0 already means something here: the problem below
    // has first_try_right 0 for a first try that was wrong.
    EXPECT_EQ(start.first_try_right, -1);
    EXPECT_EQ(start.tenths, -1);
    EXPECT_EQ(start.top_number, 9);
    const RecordLine& p = read.lines[1];
    EXPECT_EQ(p.event, RecordEvent::problem);
    EXPECT_EQ(p.problem, "3 + ? = 7");
    EXPECT_EQ(p.answers, "5 5 4");
    EXPECT_EQ(p.first_try_right, 0);
    // Seconds are held as a whole number of tenths, so 4.2 becomes 42 and no floating-point
    // comparison is needed.
    EXPECT_EQ(p.tenths, 42);
    EXPECT_EQ((std::vector<int>{p.operation, p.joystick, p.eq_format, p.top_number}),
              (std::vector<int>{2, 0, 1, 10}));
    EXPECT_EQ(read.lines[2].tenths, -1);  // never answered right
    EXPECT_EQ(read.lines[2].answers, "");
    EXPECT_EQ(read.lines[3].event, RecordEvent::end);
    EXPECT_EQ(read.lines[3].how, RecordEnd::praise);
}

// Sends awkward text through csv_line and back through read_record, so the two must agree on
// quoting. One name holds a CR LF: a line end inside closed quotes belongs to the field, so the
// reader cannot simply split the text at line ends.
TEST(RecordReader, FieldsTheWriterQuotesReadBackAsTheyWere) {
    const std::vector<std::string> players = {
        "Anna \"the \"\"star\"\"\", x", "a,b", "line\r\nbreak", "\"",
        "<script>alert(1)</script>",    "Zoë"};
    // Takes the writer's own header instead of the constant above, so a header that the reader
    // failed to recognise would show up as damage.
    std::string text = hosts::practice_record_header();
    for (const std::string& player : players)
        text += hosts::csv_line({"2027-01-15 08:01:01", player, "PATTERNS", "problem", "3", "0",
                                 "0", "0", "difficulty 3 level 2 row 4: AB,\"A\"?", "2 \"1\"", "1",
                                 "12.5", ""});
    const hosts::RecordRead read = hosts::read_record(text);
    EXPECT_EQ(read.damaged, 0u);
    // Stops the test on a wrong count, because the loop below indexes read.lines by the position
    // in players.
    ASSERT_EQ(read.lines.size(), players.size());
    for (size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ(read.lines[i].player, players[i]);
        EXPECT_EQ(read.lines[i].problem, "difficulty 3 level 2 row 4: AB,\"A\"?");
        EXPECT_EQ(read.lines[i].answers, "2 \"1\"");
        EXPECT_EQ(read.lines[i].tenths, 125);
        EXPECT_EQ(read.lines[i].game, 4);
    }
}

// Each case has one fault in an otherwise plausible line: the number of fields, the quoting, an
// unknown word, an impossible date or time, a malformed number, a missing problem or a stray CR.
TEST(RecordReader, ADamagedLineIsSkippedAndCountedAndTheNextOneRead) {
    const std::string good = "2027-01-15 08:00:03,Anna,CONSTRUCT,start,2,0,1,9,,,,,\r\n";
    const std::string cases[] = {
        "2027-01-15 08:00:03,Anna,CONSTRUCT,start,2,0,1,9,,,,\r\n",        // 12 fields
        "2027-01-15 08:00:03,Anna,CONSTRUCT,start,2,0,1,9,,,,,,\r\n",      // 14 fields
        "2027-01-15 08:00:03,\"Anna\"x,CONSTRUCT,start,2,0,1,9,,,,,\r\n",  // text after a quote
        "2027-01-15 08:00:03,An\"na,CONSTRUCT,start,2,0,1,9,,,,,\r\n",     // a bare quote
        "2027-01-15 08:00:03,\"Anna,CONSTRUCT,start,2,0,1,9,,,,,\r\n",     // never closed
        "2027-01-15 08:00:03,Anna,TETRIS,start,2,0,1,9,,,,,\r\n",
        "2027-01-15 08:00:03,Anna,CONSTRUCT,begin,2,0,1,9,,,,,\r\n",
        "2027-02-30 08:00:03,Anna,CONSTRUCT,start,2,0,1,9,,,,,\r\n",
        "2027-01-15 24:00:03,Anna,CONSTRUCT,start,2,0,1,9,,,,,\r\n",
        "2027-1-15 08:00:03,Anna,CONSTRUCT,start,2,0,1,9,,,,,\r\n",
        "yesterday,Anna,CONSTRUCT,start,2,0,1,9,,,,,\r\n",
        "2027-01-15 08:00:03,Anna,CONSTRUCT,start,two,0,1,9,,,,,\r\n",
        "2027-01-15 08:00:03,Anna,CONSTRUCT,problem,2,0,1,9,scene 1: 2 + ? = 3,1,yes,1.0,\r\n",
        "2027-01-15 08:00:03,Anna,CONSTRUCT,problem,2,0,1,9,scene 1: 2 + ? = 3,1,1,1.,\r\n",
        "2027-01-15 08:00:03,Anna,CONSTRUCT,problem,2,0,1,9,,1,1,1.0,\r\n",  // no problem
        "2027-01-15 08:00:03,Anna,CONSTRUCT,end,2,0,1,9,,,,,quit\r\n",
        "2027-01-15 08:00:03,Anna,CONSTRUCT,start,2,0,1,9,,,,,\rX\n",  // a lone CR
        "garbage\r\n",
    };
    for (const std::string& bad : cases) {
        // The bad line stands between two good ones, so two lines read means that the reader found
        // its place again. The quote that is never closed is the hard case: it must cost its own
        // line only, and not swallow the good line after it.
        const hosts::RecordRead read = hosts::read_record(header + good + bad + good);
        EXPECT_EQ(read.damaged, 1u) << bad;
        EXPECT_EQ(read.lines.size(), 2u) << bad;
    }
    // Cut off anywhere before its last field is whole, the last line is damaged.
    const std::string last = "2027-01-15 08:30:00,Anna,CONSTRUCT,end,2,0,1,9,,,,,praise\r\n";
    // Starts at 1, since a cut of 0 would leave no last line to be damaged.
    for (size_t cut = 1; cut <= last.size(); ++cut) {
        const hosts::RecordRead read = hosts::read_record(header + good + last.substr(0, cut));
        // The line is 59 characters long, so cuts of 57, 58 and 59 are whole: "praise", "praise"
        // with its CR, and the full line. A cut of 56 leaves "prais", which is no known ending and
        // counts as damage.
        const bool whole = cut >= last.size() - 2;  // all but its CR LF, or all but its LF
        EXPECT_EQ(read.damaged, whole ? 0u : 1u) << cut;
        EXPECT_EQ(read.lines.size(), whole ? 2u : 1u) << cut;
    }
}

// A second header in the middle of the text and blank lines with either line end are passed over
// without being counted. The player field is empty here, which is valid and no damage.
TEST(RecordReader, HeaderRowsAndEmptyLinesAreNoLinesAndNoDamage) {
    const std::string line = "2027-01-15 08:00:03,,PATTERNS,start,3,0,0,0,,,,,\r\n";
    const hosts::RecordRead read =
        hosts::read_record(header + line + "\r\n\n" + header + line + "\n");
    EXPECT_EQ(read.damaged, 0u);
    EXPECT_EQ(read.lines.size(), 2u);
    EXPECT_EQ(hosts::read_record("").lines.size(), 0u);
}

TEST(RecordReader, AFileIsReadAndAMissingOneIsEmpty) {
    testing_support::InTempDir dir;
    {
        // The inner block closes the stream, so the bytes are in the file before it is read.
        // Binary mode keeps the CR LF as written on systems that translate line ends.
        std::ofstream out("record.csv", std::ios::binary);
        out << header << "2027-01-15 08:00:03,,FREIGHT DEPOT,start,1,1,0,0,,,,,\r\nbad\r\n";
    }
    const hosts::RecordRead read = hosts::read_record_file("record.csv");
    ASSERT_EQ(read.lines.size(), 1u);
    EXPECT_EQ(read.lines[0].game, 3);
    EXPECT_EQ(read.lines[0].joystick, 1);
    EXPECT_EQ(read.damaged, 1u);
    // A missing file gives the same result as an empty one, with no lines and no damage, so a
    // caller cannot tell the two apart by these fields.
    const hosts::RecordRead none = hosts::read_record_file("missing.csv");
    EXPECT_TRUE(none.lines.empty());
    EXPECT_EQ(none.damaged, 0u);
}

TEST(RecordReader, DaysCountFrom1970AndBack) {
    EXPECT_EQ(hosts::days_from_date(1970, 1, 1), 0);
    // Thirty years of 365 days make 10950, the leap days of 1972 to 1996 add 7, and January and
    // the 29 days of February 2000 add 60: 11017.
    EXPECT_EQ(hosts::days_from_date(2000, 3, 1), 11017);
    // Days before 1970 are negative, so code that takes a day number must not treat -1 as "no
    // date".
    EXPECT_EQ(hosts::days_from_date(1969, 12, 31), -1);
    EXPECT_EQ(hosts::date_of_day(hosts::days_from_date(2024, 2, 29)), "2024-02-29");
    // Weekdays run from 0 for Monday to 6 for Sunday. The next check uses day -3, where a plain
    // C++ remainder of a negative number could give a wrong weekday.
    EXPECT_EQ(hosts::weekday_of_day(hosts::days_from_date(2027, 1, 3)), 6);    // a Sunday
    EXPECT_EQ(hosts::weekday_of_day(hosts::days_from_date(1969, 12, 29)), 0);  // a Monday
    // The range takes in February 2000, which has a 29th, and February 2100, which has none. A
    // step of 17 days is shorter than the shortest month, so every month in between is visited.
    for (int32_t day = hosts::days_from_date(1999, 12, 1); day < hosts::days_from_date(2101, 3, 1);
         day += 17) {
        const std::string date = hosts::date_of_day(day);
        // The fixed positions rely on date_of_day padding to YYYY-MM-DD. std::stoi reads base 10
        // by default, so "08" is 8 and not a bad octal number.
        EXPECT_EQ(hosts::days_from_date(std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)),
                                        std::stoi(date.substr(8, 2))),
                  day)
            << date;
    }
}

}  // namespace
