#include "hosts/common/sound_log.h"

#include <cerrno>
#include <cinttypes>
#include <cstring>

namespace hosts {

bool SoundLog::open(const std::string& path, std::string* error) {
    close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        *error = "cannot write the sound log " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void SoundLog::record(uint64_t at_ms, uint32_t hz) {
    if (file_) std::fprintf(file_, "%" PRIu64 " %" PRIu32 "\n", at_ms, hz);
}

bool SoundLog::close() {
    if (!file_) return true;
    bool ok = std::fflush(file_) == 0 && !std::ferror(file_);
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    return ok;
}

}  // namespace hosts
