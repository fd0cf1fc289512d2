/*
 * Checks that a replay saved by ReplayWriter comes back from read_replay with the same settings,
 * inputs and end, and that text no run would write is refused. The writer is called in the order
 * open, begin, input and end, and only then is the file read by its path. Refusals go through one
 * helper that hands back the message, which starts with the path and the number of the offending
 * line. The files are written under short relative names inside a temporary directory, so those
 * messages can be compared exactly.
 */
#include "hosts/common/replay_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/in_temp_dir.h"

namespace {

const std::string head = "miraboo-replay 1 program 2.2\n--machine=cga --clock=5\n";

std::string read_error(const std::string& path) {
    hosts::Replay replay;
    std::string error;
    // EXPECT and not ASSERT, because the ASSERT macros of GoogleTest return without a value and
    // cannot be used in a function that returns a string.
    EXPECT_FALSE(hosts::read_replay(path, &replay, &error)) << path;
    return error;
}

TEST(ReplayFile, ReadsWhatItWrites) {
    testing_support::InTempDir temp;
    hosts::ReplayWriter writer;
    std::string error;
    ASSERT_TRUE(writer.open("s.txt", &error)) << error;
    writer.begin(pc::Adapter::tandy, 1700000000, true);
    hosts::Input key{120, 0x15, 0, false, 'z'};
    hosts::Input stick;
    // Larger than 32 bits can hold (4,294,967,295), so a time narrowed on the way out or back
    // would fail the comparison below.
    stick.at_ms = 9'999'999'000;
    stick.kind = hosts::InputKind::stick;
    stick.x = 3;
    hosts::Input lock, unlock;  // the child lock, on at start and lifted
    lock.kind = hosts::InputKind::lock;
    unlock.at_ms = 130;
    unlock.kind = hosts::InputKind::unlock;
    writer.input(lock);
    writer.input(key);
    writer.input(unlock);
    writer.input(stick);
    // Exactly the latest time allowed: 10000000000 is accepted here, while 10000000001 is refused
    // in the next test. The second argument comes back as r.cut.
    ASSERT_TRUE(writer.end(10'000'000'000, true));
    hosts::Replay r;
    ASSERT_TRUE(hosts::read_replay("s.txt", &r, &error)) << error;
    EXPECT_EQ(r.adapter, pc::Adapter::tandy);
    EXPECT_EQ(r.clock_s, 1700000000);
    EXPECT_TRUE(r.joystick);
    EXPECT_EQ(r.inputs, (std::vector<hosts::Input>{lock, key, unlock, stick}));
    EXPECT_EQ(r.end_ms, 10'000'000'000u);
    EXPECT_TRUE(r.cut);
}

// Damaged files are refused by line, with a message of one short line
// whatever the file holds; nothing in one makes a run that never ends.
TEST(ReplayFile, RefusesWhatNoRunWrites) {
    testing_support::InTempDir temp;
    // At 5000 characters this goes over the line limit before its key is looked at. The token of
    // 3000 below fits in a line, so it gets as far as the unknown key message, which quotes only
    // its start.
    const std::string long_token(5000, 'k');
    const struct Case {
        std::string text, error;
    } cases[] = {
        {head + "@10 a\n@" + std::string(4100, '9') + " end\n",
         "f:4: a line longer than 4096 characters"},
        {head + "@10 " + long_token + "\n", "f:3: a line longer than 4096 characters"},
        {head + "@10 " + std::string(3000, 'q') + "\n",
         "f:3: unknown key 'qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq...' in the key script"},
        {head + "@10000000001 end\n", "f:3: the end comes after 10000000000 ms"},
        {head + "@10000000001 a\n@10000000002 end\n",
         "f:3: timing token '@10000000001' in the key script comes after 10000000000 ms, the "
         "latest time a run may reach"},
        {"miraboo-replay 9 " + std::string(200, 'v') + "\n",
         "f:1: a replay of another version ('miraboo-replay 9 "
         "vvvvvvvvvvvvvvvvvvvvvvv...'; this program reads 'miraboo-replay 1 program 2.2')"},
    };
    for (const Case& c : cases) {
        // The temporary stream is destroyed at the end of this statement, which closes the file
        // before read_error opens it.
        std::ofstream("f", std::ios::binary) << c.text;
        EXPECT_EQ(read_error("f"), c.error);
    }
    // A line is "@MS TOKEN": one token, with no time of its own.
    for (const char* line : {"@", "@ ", "@\t", "@5 @7 a", "@5 +3 a", "@5 +3", "@5 a b", "@x a"}) {
        std::ofstream("f", std::ios::binary) << head << line << "\n@10 end\n";
        // Only the place is compared, since these lines fail for different reasons and their
        // wording may differ.
        EXPECT_NE(read_error("f").find("f:3: "), std::string::npos) << line;
    }
    // The longest line is taken with either line end.
    const std::string longest = "# " + std::string(4094, 'c');
    for (const char* end : {"\n", "\r\n"}) {
        std::ofstream("f", std::ios::binary) << head << longest << end << "@10 end" << end;
        hosts::Replay replay;
        std::string error;
        EXPECT_TRUE(hosts::read_replay("f", &replay, &error)) << error;
    }
    // A device that never ends reads one line's worth, then stops.
    EXPECT_EQ(read_error("/dev/zero"), "/dev/zero:1: a line longer than 4096 characters");
}

}  // namespace

namespace {

TEST(ReplayFile, KeepsThePlayersOfferedAndRefusesABadName) {
    testing_support::InTempDir temp;
    hosts::ReplayWriter writer;
    std::string error;
    ASSERT_TRUE(writer.open("s.txt", &error)) << error;
    const std::vector<std::string> players = {"Anna", "Ben Li", "Zoë", "Jean-Luc"};
    writer.begin(pc::Adapter::ega, 5, false, players);
    ASSERT_TRUE(writer.end(100, false));
    std::ifstream in("s.txt");
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    // A space in a name is written as +, because spaces separate the options on this line. The
    // hyphen and the bytes of "ë" stay as they are.
    EXPECT_EQ(second, "--machine=ega --clock=5 --players=Anna,Ben+Li,Zoë,Jean-Luc");
    hosts::Replay r;
    ASSERT_TRUE(hosts::read_replay("s.txt", &r, &error)) << error;
    EXPECT_EQ(r.players, players);

    // A slash, an empty name at the end, the start and the middle, and a name that would begin
    // with a space once its + is read back.
    for (const char* bad : {"An/na", "Anna,", ",Anna", "Anna,,Ben", "+Anna"}) {
        std::ofstream(std::string("bad.txt"))
            << head.substr(0, head.size() - 1) << " --players=" << bad << "\n@1 end\n";
        EXPECT_NE(read_error("bad.txt").find("bad players"), std::string::npos) << bad;
    }
}

}  // namespace
