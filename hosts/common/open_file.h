// Files a run reads or writes (the replay file, the sound log, shots), opened
// so that nothing named on the command line can make the program wait before
// it starts: a pipe with nothing reading it is refused at once instead of
// blocking in open, and one with nothing writing to it reads as empty.
#pragma once

#include <cstdio>
#include <string>

namespace hosts {

// Creates or empties path for writing (a pipe with a reader is written to).
// Null and *why (the system's reason, in words) when it cannot be opened.
std::FILE* open_output_file(const std::string& path, std::string* why);

// Opens path for reading; null (errno set) when it cannot be opened.
std::FILE* open_input_file(const std::string& path);

}  // namespace hosts
