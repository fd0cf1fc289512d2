/*
 * Checks how command-line words become a hosts::Options or an error message. Each test passes its
 * words to the parse() helper, which puts a program name in front and calls hosts::parse_options;
 * the test then reads ok() and either the filled options or the error text from the result.
 * Accepted lines are compared field by field. Refused ones are held only to a piece of the
 * message, so the rest of the wording is free to change. The tests share no state.
 */
#include "hosts/common/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The first word stands in for the program's name, so the words under test start at index 1. No
// null pointer follows the last one: parse_options has to go by the count, as reading argv[argc]
// would run past the vector. Only pointers are copied, so the strings must outlive the call.
hosts::ParseResult parse(const std::vector<const char*>& args) {
    std::vector<const char*> argv{"miraboo"};
    argv.insert(argv.end(), args.begin(), args.end());
    return hosts::parse_options(static_cast<int>(argv.size()), argv.data());
}

TEST(AppOptions, DefaultsWithoutArguments) {
    hosts::ParseResult r = parse({});
    // ASSERT ends the test here on a refusal, so the fields below are read only from a parse that
    // succeeded.
    ASSERT_TRUE(r.ok()) << r.error;
    const hosts::Options& o = r.options;
    EXPECT_EQ(o.adapter, pc::Adapter::ega);
    EXPECT_FALSE(o.headless);
    EXPECT_TRUE(o.keys.empty());
    // until_ms is an optional: this asks that no value is there, and a stored 0 would fail it.
    EXPECT_FALSE(o.until_ms);
    EXPECT_TRUE(o.shots.empty());
    EXPECT_FALSE(o.clock_s);
    EXPECT_TRUE(o.sound_log.empty());
    EXPECT_FALSE(o.joystick || o.mute || o.fullscreen || o.help || o.version || o.user_data ||
                 o.no_record || o.lock);
    // 0 cannot be typed, as --scale=0 is among the refused words further down, so it can mean that
    // no scale was asked for.
    EXPECT_EQ(o.scale, 0);
}

TEST(AppOptions, ReadsEveryOption) {
    hosts::ParseResult r =
        parse({"--headless", "--machine=cga", "--keys=esc +200 y", "--until=5000",
               "--shot=100:/tmp/a.png", "--shot=2500:b c.png", "--clock=86400", "--sound-log=s.log",
               "--joystick", "--mute", "--fullscreen", "--scale=3", "--user-data", "--no-record",
               "--lock"});
    ASSERT_TRUE(r.ok()) << r.error;
    const hosts::Options& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.adapter, pc::Adapter::cga);
    ASSERT_EQ(o.keys.size(), 2u);
    // Three tokens give two inputs: +200 is no input of its own but moves the time of what
    // follows. Esc is due at 0 ms and y at 200 ms, each held as its PC scan code.
    EXPECT_EQ(o.keys[0], (hosts::Input{0, 0x01, 0, false}));
    EXPECT_EQ(o.keys[1], (hosts::Input{200, 0x15, 0, false}));
    EXPECT_EQ(o.until_ms, 5000u);
    // Each --shot adds an entry, in the order given. The colon parts the time from the path, and a
    // space in the path stays, since the words reach the parser already split.
    EXPECT_EQ(o.shots, (std::vector<hosts::Shot>{{100, "/tmp/a.png"}, {2500, "b c.png"}}));
    EXPECT_EQ(o.clock_s, 86400);
    EXPECT_EQ(o.sound_log, "s.log");
    EXPECT_TRUE(o.joystick && o.mute && o.fullscreen && o.user_data && o.no_record && o.lock);
    EXPECT_EQ(o.scale, 3);
}

TEST(AppOptions, PlayersAndTheReport) {
    hosts::ParseResult r = parse({"--player=Zoë", "--add-player=李雷", "--remove-player=Jean-Luc"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.player, "Zoë");
    EXPECT_EQ(r.options.add_player, "李雷");
    EXPECT_EQ(r.options.remove_player, "Jean-Luc");
    // The flag and the file name are separate: a bare --report sets the flag and leaves the name
    // empty, so whether a report is wanted must be read from the flag, never from report_file.
    EXPECT_FALSE(r.options.report);
    r = parse({"--report"});
    EXPECT_TRUE(r.ok() && r.options.report && r.options.report_file.empty()) << r.error;
    r = parse({"--report=for parents.html"});
    EXPECT_TRUE(r.ok() && r.options.report) << r.error;
    EXPECT_EQ(r.options.report_file, "for parents.html");
}

TEST(AppOptions, MachineNames) {
    const std::pair<const char*, pc::Adapter> cases[] = {
        {"--machine=ega", pc::Adapter::ega},           {"--machine=cga", pc::Adapter::cga},
        {"--machine=mcga", pc::Adapter::mcga},         {"--machine=tandy", pc::Adapter::tandy},
        {"--machine=hercules", pc::Adapter::hercules}, {"--machine=none", pc::Adapter::none},
    };
    for (const auto& [arg, adapter] : cases) {
        hosts::ParseResult r = parse({arg});
        ASSERT_TRUE(r.ok()) << arg << ": " << r.error;
        EXPECT_EQ(r.options.adapter, adapter) << arg;
    }
}

TEST(AppOptions, HelpIsRecognisedAndTheTextNamesEveryOption) {
    EXPECT_TRUE(parse({"--help"}).options.help);
    EXPECT_TRUE(parse({"--version"}).options.version);
    std::string text = hosts::usage_text();
    // These are plain substring searches, so an entry ending in = also requires the text to show
    // that the option takes a value.
    for (const char* name : {"--machine=",  "--headless",    "--keys=",       "--until=",
                             "--shot=",     "--clock=",      "--sound-log=",  "--joystick",
                             "--mute",      "--fullscreen",  "--scale=",      "--user-data",
                             "--no-record", "--player=",     "--add-player=", "--remove-player=",
                             "--report",    "--report=FILE", "--help",        "--version",
                             "--lock"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

TEST(AppOptions, RefusesBadOptionsWithAMessageNamingTheFault) {
    // Each case pairs a command line with a piece its error must contain. Some pieces pin more
    // than the option's name: a control character is quoted as ?, so "x\n" appears as 'x?', and a
    // name one over the limit is reported by its length, 21 characters. In the --frobnicate case
    // neither the good option before it nor the --help after it hides the fault.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"game.dat"}, "game.dat"},
        {{"-h"}, "-h"},
        {{"--machine=vga"}, "vga"},
        {{"--machine"}, "--machine"},
        {{"--machine="}, "--machine"},
        {{"--headless=yes"}, "--headless"},
        {{"--help=1"}, "--help"},
        {{"--version=2"}, "--version"},
        {{"--user-data=/tmp"}, "--user-data"},
        {{"--no-record=yes"}, "--no-record"},
        {{"--lock=on"}, "--lock"},
        {{"--replay=s.txt", "--lock"}, "--lock cannot go with --replay"},
        {{"--keys=esc bogus-token"}, "bogus-token"},
        {{"--until=soon"}, "soon"},
        {{"--until=-5"}, "-5"},
        {{"--until="}, "--until"},
        {{"--shot=100"}, "100"},
        {{"--shot=100:"}, "100:"},
        {{"--shot=:x.png"}, ":x.png"},
        {{"--shot=1e3:x.png"}, "1e3:x.png"},
        {{"--clock=yesterday"}, "yesterday"},
        {{"--sound-log="}, "--sound-log"},
        {{"--scale=0"}, "0"},
        {{"--scale=17"}, "17"},
        {{"--scale=two"}, "two"},
        {{"--headless", "--frobnicate", "--help"}, "--frobnicate"},
        {{"--until=10000000001"}, "10000000001"},
        {{"--until=999999999999999"}, "999999999999999"},
        {{"--shot=10000000001:x.png"}, "10000000001:x.png"},
        {{"--report="}, "--report"},
        {{"--player"}, "--player"},
        {{"--player="}, "--player name ''"},
        {{"--player=../x"}, "--player name '../x'"},
        {{"--player=a/b"}, "'a/b'"},
        {{"--add-player= x"}, "--add-player name ' x'"},
        {{"--remove-player=x\n"}, "--remove-player name 'x?'"},
        {{"--player=abcdefghijklmnopqrstu"}, "21 characters"},
    };
    for (const auto& [args, named] : cases) {
        hosts::ParseResult r = parse(args);
        // The label on a failure is the first word alone, so a case of several words appears under
        // its first, such as --headless for the --frobnicate one.
        std::string shown = args.front();
        EXPECT_FALSE(r.ok()) << shown;
        EXPECT_NE(r.error.find(named), std::string::npos) << shown << ": " << r.error;
    }
}

TEST(AppOptions, TheLatestRunTimeIsTakenAndABadValueIsQuotedShort) {
    // The limit itself is accepted for both options, while 10000000001 is refused in the table
    // above. It does not fit in 32 bits, whose largest value is 4294967295, so the times need a
    // wider type all the way through.
    const hosts::ParseResult r = parse({"--until=10000000000", "--shot=10000000000:x.png"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(*r.options.until_ms, 10'000'000'000u);
    // Kept in a named string because parse() is given only its pointer. The word is 1048578
    // characters long, and the message about it must stay under 100, so it can quote no more than
    // the beginning.
    const std::string huge = "--" + std::string(1 << 20, 'z');
    const hosts::ParseResult bad = parse({huge.c_str()});
    EXPECT_FALSE(bad.ok());
    EXPECT_LT(bad.error.size(), 100u);
    EXPECT_NE(bad.error.find("'--zzzz"), std::string::npos) << bad.error;
}

}  // namespace
