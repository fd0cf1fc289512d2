// The sound log: one line per speaker change, "MS HZ" (HZ 0 = silent),
// each line written to the file as it happens, so that what a crash or a kill
// leaves is the log up to that moment.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace hosts {

class SoundLog {
   public:
    SoundLog() = default;
    ~SoundLog() { close(); }
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    // Creates (or empties) the file. False and *error when it cannot be written.
    bool open(const std::string& path, std::string* error);
    // Writes the line at once; a failure is kept for close().
    void record(uint64_t at_ms, uint32_t hz);
    // Closes; false when something could not be written.
    bool close();

   private:
    std::FILE* file_ = nullptr;
    bool ok_ = true;
};

}  // namespace hosts
