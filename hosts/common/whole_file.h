// Whole small files read and written at once (the players list, the record
// to report on, the report), through stdio, which every host has, the page's
// build among them, at a fraction of the size iostreams would add to it.
#pragma once

#include <string>
#include <string_view>

namespace hosts {

// Reads the whole file at path into *text; false (errno set) when it cannot
// be opened or read.
bool read_whole_file(const std::string& path, std::string* text);

// Writes text as the file at path, created or emptied; false (errno set) when
// not all of it could be written.
bool write_whole_file(const std::string& path, std::string_view text);

}  // namespace hosts
