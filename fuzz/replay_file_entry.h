// What the replay file fuzz target asks of the replay file reader and
// writer, for the ordinary tests as well: any bytes as a replay file either
// are refused with a message naming the file and line, or read as a session
// in time order within the latest machine time, which ReplayWriter writes as
// a file that reads as the same session again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>

#include "fuzz/key_script_entry.h"
#include "hosts/common/limits.h"
#include "hosts/common/replay_file.h"

namespace fuzz_entries {

// Every field of a replay, to compare two. It stops compiling when Replay
// gains a field, so that the round trip is made to look at that one too.
inline auto replay_fields(const hosts::Replay& r) {
    const auto& [adapter, clock_s, joystick, inputs, end_ms, cut] = r;
    return std::tie(adapter, clock_s, joystick, inputs, end_ms, cut);
}

// Writes the bytes as the file path; false when it could not be written.
inline bool write_bytes(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // fwrite is not given a null buffer, even for no bytes.
    const bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

// Empty when the bytes hold (above), else what went wrong. The files are
// written in folder, which must be writable.
inline std::string replay_round_trip(const uint8_t* data, size_t size, const std::string& folder) {
    const std::string given = folder + "/given.replay", written = folder + "/written.replay";
    if (!write_bytes(given, data, size)) return "cannot write " + given;
    hosts::Replay replay;
    std::string error;
    if (!hosts::read_replay(given, &replay, &error)) {
        // "FILE:LINE: what is wrong"
        const std::string file = given + ":";
        const size_t line_end = error.find(": ", file.size());
        const bool named = error.starts_with(file) && line_end != std::string::npos &&
                           line_end > file.size() &&
                           error.find_first_not_of("0123456789", file.size()) == line_end;
        return named && short_message(error.substr(line_end + 2))
                   ? ""
                   : "refused with a bad message: " + error;
    }
    if (replay.end_ms > hosts::max_machine_ms) return "the end comes after the latest time";
    uint64_t previous_ms = 0;
    for (const hosts::Input& k : replay.inputs) {
        if (k.at_ms < previous_ms || k.at_ms > replay.end_ms)
            return "inputs out of order: " + script_of(replay.inputs) + ", end at " +
                   std::to_string(replay.end_ms);
        previous_ms = k.at_ms;
    }
    hosts::ReplayWriter writer;
    if (!writer.open(written, &error)) return error;
    writer.begin(replay.adapter, replay.clock_s, replay.joystick);
    for (const hosts::Input& k : replay.inputs) writer.input(k);
    if (!writer.end(replay.end_ms, replay.cut)) return "cannot write " + written;
    hosts::Replay again;
    if (!hosts::read_replay(written, &again, &error))
        return "the file written back is refused: " + error;
    if (replay_fields(again) != replay_fields(replay))
        return "the file written back reads as another session: " + script_of(again.inputs);
    return "";
}

}  // namespace fuzz_entries
