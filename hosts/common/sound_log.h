// The sound log: one line per speaker change, "MS HZ" (HZ 0 = silent).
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
    void record(uint64_t at_ms, uint32_t hz);
    // Flushes and closes; false when something could not be written.
    bool close();

   private:
    std::FILE* file_ = nullptr;
};

}  // namespace hosts
