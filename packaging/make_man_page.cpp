// Writes the man page from its template, the OPTIONS and EXIT STATUS sections
// made from the option table that --help is written from (option_help.h).
//   make_man_page TEMPLATE VERSION OUTPUT
// The template's lines "@OPTIONS@" and "@EXIT_STATUS@" become the sections,
// "@PROJECT_VERSION@" anywhere becomes VERSION.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "hosts/common/option_help.h"

namespace {

// Text for roff: backslashes, hyphens and quotes escaped, no hyphenation in
// a word that starts with a hyphen (an option's name), and a line that would
// start with a control character kept as text.
std::string roff(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // An option's name is never hyphenated.
        if (c == '-' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '(')) out += "\\%";
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else if (c == '"')
            out += "\\(dq";
        else
            out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

// A paragraph as a sentence: a capital first letter and a full stop.
std::string sentence(std::string text) {
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (!text.empty() && text.back() != '.') text += '.';
    return text;
}

// The heading of the options listed together: names in bold, values in italics.
std::string heading_line(const std::vector<hosts::OptionHelp>& group) {
    std::vector<std::pair<bool, std::string>> parts;  // (italic, text)
    auto add = [&parts](bool italic, const std::string& text) {
        if (!parts.empty() && parts.back().first == italic)
            parts.back().second += text;
        else
            parts.emplace_back(italic, text);
    };
    for (const hosts::OptionHelp& option : group) {
        add(false,
            std::string(parts.empty() ? "" : ", ") + option.name + (*option.value ? "=" : ""));
        if (*option.value) add(true, option.value);
    }
    std::string line = parts.size() == 1 ? ".B" : ".BI";
    for (const auto& part : parts) line += " \"" + roff(part.second) + "\"";
    return line;
}

std::string options_section() {
    std::string out = ".SH OPTIONS\n";
    std::vector<hosts::OptionHelp> group;
    for (const hosts::OptionHelp& option : hosts::option_table()) {
        group.push_back(option);
        if (!option.help) continue;
        out += ".TP\n" + heading_line(group) + "\n" + roff(sentence(option.help)) + "\n";
        group.clear();
    }
    return out;
}

std::string exit_status_section() {
    std::string out = ".SH EXIT STATUS\n";
    for (const hosts::ExitStatusHelp& s : hosts::exit_status_table())
        out += ".TP\n.B " + std::to_string(s.status) + "\n" + roff(sentence(s.meaning)) + "\n";
    return out;
}

void replace_all(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_man_page TEMPLATE VERSION OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "make_man_page: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string page, line;
    bool options = false, exits = false;
    while (std::getline(in, line)) {
        if (line == "@OPTIONS@") {
            page += options_section();
            options = true;
        } else if (line == "@EXIT_STATUS@") {
            page += exit_status_section();
            exits = true;
        } else {
            page += line + "\n";
        }
    }
    if (!options || !exits) {
        std::fprintf(stderr, "make_man_page: %s lacks the line @OPTIONS@ or @EXIT_STATUS@\n",
                     argv[1]);
        return 1;
    }
    replace_all(page, "@PROJECT_VERSION@", argv[2]);
    std::ofstream out(argv[3], std::ios::binary);
    out << page;
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_man_page: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
