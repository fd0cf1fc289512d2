// The steps of a run that every host takes the same way: what the run plays
// (its options, or the session of a replay file), its inputs and shots on the
// machine clock, the replay file it records and the sound log it writes, and
// the end of the program with the exit status those files leave.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hosts/common/input.h"
#include "hosts/common/options.h"
#include "hosts/common/replay_file.h"
#include "hosts/common/sound_log.h"
#include "pc/machine.h"

namespace hosts {

struct Session {
    pc::MachineConfig config;
    std::vector<Input> inputs;       // scheduled inputs: --keys, or a replay's
    std::optional<uint64_t> cut_ms;  // a replay of a session cut off at this time
    uint64_t last_ms = 0;            // a replay's end
    ReplayWriter* record = nullptr;  // the replay file being written; null: none
    std::string practice_record;     // the practice record's file; empty: none (--no-record)
    std::string player;              // the player the practice record names; empty: none
    // The players the program offers at start (who is playing?), the one
    // chosen then playing in their folder; none: the program starts as always.
    std::vector<std::string> players_offered;
};

// The files a run writes as it goes.
struct SessionFiles {
    ReplayWriter record;
    SoundLog sound_log;
};

// Status of a run whose shot could not be written, and of one whose sound log
// or replay file could not be.
constexpr int shot_failed_status = 3;
constexpr int file_failed_status = 2;

// The session the options ask for, its calendar from --clock or else
// real_now_s, its practice record beside the settings file unless
// --no-record. False and *error when the replay file cannot be read.
bool make_session(const Options& o, int64_t real_now_s, Session* session, std::string* error);

// Creates the replay file (--record) and the sound log (--sound-log) and
// points the session at the replay file. False and *error when one cannot be.
bool open_session_files(const Options& o, SessionFiles* files, Session* session,
                        std::string* error);

// Notes an input delivered at its time in the replay file being written.
void note_input(const Session& session, const Input& input);

using Schedule = std::function<void(uint64_t, std::function<void(pc::Machine&)>)>;
// Writes the screen for a shot; false and *error when it cannot.
using TakeShot = std::function<bool(const pc::Machine&, const Shot&, std::string* error)>;

// The session's inputs (each noted in the replay file as it is delivered),
// the shots (a shot that fails ends the run with shot_failed_status), and a
// replay's cut, through the host's scheduler. session must outlive the run.
void schedule_session(const Options& o, const Session& session, const Schedule& at,
                      const TakeShot& take_shot);

// When a headless run ends: headless_end_ms, and a replay's inputs and end
// count as scripted keys do.
uint64_t session_end_ms(const Options& o, const Session& session);

// Warns on stderr of every shot that comes after end_ms.
void warn_late_shots(const Options& o, uint64_t end_ms);

// Runs the program on an assembled machine, its host bound, recording the
// session and keeping the practice record (a game still open when the program
// ends is recorded as left); the exit status (file_failed_status when the
// replay file could not be written completely and the program ended well).
int record_and_run(pc::Machine& machine, const Session& session);

// Closes the session's files; the run's status, or file_failed_status when
// the sound log could not be written completely and the program ended well.
int close_session_files(const Options& o, SessionFiles* files, int status);

}  // namespace hosts
