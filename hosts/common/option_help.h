// The options of the miraboo executable and its exit statuses, each with its
// help: the one table the parser takes its names from, --help is written from
// and the man page's OPTIONS and EXIT STATUS sections are made from.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace hosts {

struct OptionHelp {
    const char* name;   // "--keys"
    const char* value;  // the value's placeholder, "SCRIPT"; "" for a switch
    // One paragraph of help; nullptr when the entry shares the next one's
    // (they are listed together, "--add-player=NAME, --remove-player=NAME").
    const char* help;
    const char* example;  // a command-line argument the parser takes
};

struct ExitStatusHelp {
    int status;
    const char* meaning;  // "after the exit prompt's Y ..."
};

// Every option parse_options knows, in the order --help lists them. A name
// may come twice, with and without a value (--report, --report=FILE).
std::span<const OptionHelp> option_table();

// Whether parse_options knows the option name ("--keys", without a value).
bool is_option_name(std::string_view name);

// Every exit status of the program, lowest first.
std::span<const ExitStatusHelp> exit_status_table();

// The entry's heading: its name with "=VALUE" when it takes one.
std::string option_heading(const OptionHelp& option);

// text broken at spaces into lines of at most width_columns characters (a
// longer word keeps a line of its own): the first line begins with first,
// each later one with indent; the lines joined by newlines, none at the end.
std::string wrap_text(std::string_view first, std::string_view text, size_t width_columns,
                      std::string_view indent);

// The --help text: usage line, the options and the exit statuses, in lines
// of at most 79 columns, ending with a newline.
std::string usage_from_table(std::string_view version);

}  // namespace hosts
