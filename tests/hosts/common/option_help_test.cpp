/*
 * Checks the option table, the parser and the help text against one another, so that none can
 * change alone unnoticed. The table's examples go through the parser, and names found in the
 * parser's source are looked up in the table. The usage text is then searched for the table's
 * headings and exit statuses. The parsing tests pass one argument at a time through a shared
 * helper, and no state carries over between tests.
 */
#include "hosts/common/option_help.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "hosts/common/options.h"

namespace {

hosts::ParseResult parse_one(const char* arg) {
    const char* argv[] = {"miraboo", arg};
    return hosts::parse_options(2, argv);
}

// Each entry's example is taken by the parser, and sets something no other
// entry's example sets: a name in the table that the parser handles under
// another's field, or not at all, shows here.
TEST(OptionHelp, EveryExampleParsesToOptionsOfItsOwn) {
    const hosts::Options defaults;
    std::vector<std::pair<std::string, hosts::Options>> seen;
    for (const hosts::OptionHelp& option : hosts::option_table()) {
        SCOPED_TRACE(option.example);
        const std::string example = option.example;
        // An entry with a value text must have an example that starts with its name and "="; one
        // with an empty value text has an example without any "=".
        const std::string heading = *option.value ? std::string(option.name) + "=" : option.name;
        EXPECT_EQ(example.substr(0, heading.size()), heading);
        EXPECT_EQ(example.find('=') != std::string::npos, *option.value != 0);
        hosts::ParseResult r = parse_one(option.example);
        ASSERT_TRUE(r.ok()) << r.error;
        // An example must pick a value other than the default, or it fails here even when it
        // parses.
        EXPECT_FALSE(r.options == defaults);
        for (const auto& [other, options] : seen)
            EXPECT_FALSE(options == r.options) << "the same as " << other;
        seen.emplace_back(example, r.options);
    }
}

// Every option name the parser's source speaks of is in the table, so no
// option goes without help (the parser refuses a name the table lacks).
TEST(OptionHelp, EveryNameOfTheParserIsInTheTable) {
    // Found from this test's own path, so the source tree must be there when the test runs.
    const std::filesystem::path source =
        std::filesystem::path(__FILE__).parent_path() / "../../../hosts/common/options.cpp";
    std::ifstream in(source);
    ASSERT_TRUE(in) << "cannot read " << source;
    std::stringstream text;
    text << in.rdbuf();
    const std::string code = text.str();
    // Takes a name only where a string literal opens with it and a quote or "=" follows, so "--x"
    // and "--x=" both yield --x.
    const std::regex literal("\"(--[a-z0-9-]+)[\"=]");
    std::set<std::string> names;
    for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it)
        names.insert((*it)[1]);
    // Without this floor, a pattern that matched nothing would let the loop below pass unrun.
    EXPECT_GT(names.size(), 15u);
    for (const std::string& name : names) {
        EXPECT_TRUE(hosts::is_option_name(name)) << name << " is not in the option table";
        // Either form may fail for another reason, such as a bad value; only "unknown option" is
        // ruled out.
        for (const std::string& arg : {name, name + "=x"})
            EXPECT_EQ(parse_one(arg.c_str()).error.find("unknown option"), std::string::npos)
                << arg;
    }
}

TEST(OptionHelp, RefusesWhatTheTableLacks) {
    for (const char* arg : {"--lockstep", "--machin=cga", "--help-me", "-h", "--"}) {
        const hosts::ParseResult r = parse_one(arg);
        EXPECT_NE(r.error.find("unknown option"), std::string::npos) << arg << ": " << r.error;
    }
}

TEST(OptionHelp, UsageListsEveryOptionAndStatusWithinItsWidth) {
    const std::string usage = hosts::usage_text();
    ASSERT_EQ(usage.back(), '\n');
    std::istringstream lines(usage);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 79u) << line;
        EXPECT_TRUE(line.empty() || line.back() != ' ') << "[" << line << "]";
    }
    for (const hosts::OptionHelp& option : hosts::option_table()) {
        const std::string heading = hosts::option_heading(option);
        EXPECT_NE(usage.find(heading), std::string::npos) << heading;
    }
    const size_t exits = usage.find("\nExit status: ");
    ASSERT_NE(exits, std::string::npos);
    // A meaning may be wrapped over lines, so line ends become spaces before the search. This
    // works only while continuation lines have no indent.
    std::string flowing = usage.substr(exits);
    for (char& c : flowing) c = c == '\n' ? ' ' : c;
    for (const hosts::ExitStatusHelp& s : hosts::exit_status_table())
        EXPECT_NE(flowing.find(std::to_string(s.status) + " " + s.meaning), std::string::npos)
            << s.status;
    // A long heading stands alone on its line, while a short one is padded to column 19 and shares
    // its line with the text.
    EXPECT_NE(usage.find("  --add-player=NAME, --remove-player=NAME\n"), std::string::npos);
    EXPECT_NE(usage.find("\n  --keys=SCRIPT    Keys to type, "), std::string::npos);
}

TEST(OptionHelp, WrapsAtSpaces) {
    struct Case {
        const char* first;
        const char* text;
        size_t width;
        const char* indent;
        const char* wrapped;
    };
    // The width counts the first text: "ab  one" fills 7 exactly, so "two" moves down behind the
    // indent. A word longer than the width stays whole.
    const Case cases[] = {
        {"", "", 10, "", ""},
        {"", "one two three", 7, "", "one two\nthree"},
        {"", "one two three", 6, "", "one\ntwo\nthree"},
        {"ab  ", "one two", 7, "..", "ab  one\n..two"},
        {"", "  spaced   out  ", 20, "", "spaced out"},
        {"", "unbreakableword x", 5, "  ", "unbreakableword\n  x"},
        {"head", "x", 3, " ", "headx"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hosts::wrap_text(c.first, c.text, c.width, c.indent), c.wrapped) << c.text;
}

TEST(OptionHelp, ExitStatusesAreDistinctAndInOrder) {
    // Starts below zero so that status 0 may come first.
    int last = -1;
    for (const hosts::ExitStatusHelp& s : hosts::exit_status_table()) {
        EXPECT_GT(s.status, last);
        last = s.status;
    }
    EXPECT_EQ(last, 124);
}

}  // namespace
