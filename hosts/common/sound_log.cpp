/*
 * Keeps the log as an open file plus one flag that remembers any failed write until close reports
 * it.
 */
#include "hosts/common/sound_log.h"

#include <cinttypes>

#include "hosts/common/open_file.h"

namespace hosts {

bool SoundLog::open(const std::string& path, std::string* error) {
    close();
    std::string why;
    file_ = open_output_file(path, &why);
    if (!file_) {
        *error = "cannot write the sound log " + path + ": " + why;
        return false;
    }
    ok_ = true;
    return true;
}

void SoundLog::record(uint64_t at_ms, uint32_t hz) {
    if (!file_) return;
    std::fprintf(file_, "%" PRIu64 " %" PRIu32 "\n", at_ms, hz);
    // The flush stands first so that it still runs after an earlier failure; ok_ can't become true
    // again here.
    ok_ = std::fflush(file_) == 0 && ok_;
}

bool SoundLog::close() {
    if (!file_) return true;
    bool ok = std::fflush(file_) == 0 && !std::ferror(file_) && ok_;
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    return ok;
}

}  // namespace hosts
