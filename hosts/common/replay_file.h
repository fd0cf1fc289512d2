// Replay files: a recorded session, to be run again exactly (a bug report).
//
//   miraboo-replay 1 program 2.2
//   --machine=ega --clock=1700000000 [--joystick] [--players=Anna,Ben+Li]
//   @MS TOKEN                one line for every input, in the order delivered,
//   ...                      MS its machine time, TOKEN as in key scripts
//   @MS end | @MS exit       the session's end: cut off at MS (by a time
//                            limit), or the program left at MS by itself
//
// The second line holds the options that shape the machine, as the command
// line gives them, and the players the program offered at start (their names
// separated by commas, a space in a name as '+'), which a replay offers again;
// the input lines together are a key script. Lines starting
// with '#' are comments.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "hosts/common/key_script.h"
#include "pc/gfx/graphics.h"

namespace hosts {

struct Replay {
    pc::Adapter adapter = pc::Adapter::ega;
    int64_t clock_s = 0;
    bool joystick = false;
    std::vector<std::string> players;  // offered at start; none: no choice
    std::vector<Input> inputs;
    uint64_t end_ms = 0;
    bool cut = false;  // end: cut off at end_ms; exit: the program left then
};

// Reads a replay file. False and *error ("FILE:LINE: what is wrong") when it
// cannot be read, is damaged, cut short (no end line) or of another version.
bool read_replay(const std::string& path, Replay* replay, std::string* error);

// Writes a replay file as the session goes; each line reaches the file at once,
// so what a crash leaves is the session up to it (without its end line).
class ReplayWriter {
   public:
    ReplayWriter() = default;
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    // Creates the file. False and *error when it cannot be written.
    bool open(const std::string& path, std::string* error);
    // The first two lines: the format and the machine's options (and the
    // players offered, when there are any).
    void begin(pc::Adapter adapter, int64_t clock_s, bool joystick,
               const std::vector<std::string>& players = {});
    void input(const Input& input);
    // Writes the end line and closes; false when something could not be written.
    bool end(uint64_t at_ms, bool cut);

   private:
    std::FILE* file_ = nullptr;
    bool ok_ = true;
};

}  // namespace hosts
