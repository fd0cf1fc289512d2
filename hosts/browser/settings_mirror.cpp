/*
 * Hands the settings file's bytes to the page when its stat data differ from those last seen.
 * check compares a fresh look with seen_ and reads the file only on a difference.
 */
#include "hosts/browser/settings_mirror.h"

#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "hosts/browser/page_imports.h"
#include "shell/settings.h"

namespace hosts {

SettingsMirror::SettingsMirror() : seen_(look()) {}

SettingsMirror::Seen SettingsMirror::look() {
    struct stat st;
    Seen s;
    if (stat(settings_file_name, &st) != 0) return s;
    s.exists = true;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modified_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return s;
}

void SettingsMirror::check() {
    const Seen now = look();
    if (now == seen_) return;
    seen_ = now;
    // A file that is gone is noted, but nothing is handed over.
    if (!now.exists) return;
    std::FILE* file = std::fopen(settings_file_name, "rb");
    if (!file) return;
    std::vector<uint8_t> bytes;
    uint8_t buffer[256];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    const bool failed = std::ferror(file);
    std::fclose(file);
    // After a read error the bytes may be incomplete, so they are dropped.
    if (!failed) mb_store(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace hosts
