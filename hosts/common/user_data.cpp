/*
 * Picks the data folder and makes it the current directory, so that files opened by relative name
 * land there. Paths from the command line must go through anchor_paths before
 * enter_user_data_folder, or they would be looked up in the new folder.
 */
#include "hosts/common/user_data.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace hosts {

namespace fs = std::filesystem;

namespace {

bool absolute_setting(const char* value) {
    return value && value[0] != '\0' && fs::path(value).is_absolute();
}

// Leaves the current directory for a fresh one and removes that at once: no
// file can be made in a removed directory, nor is any found there.
void enter_nowhere() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "miraboo-XXXXXX").string();
    // mkdtemp creates the folder and writes its real name over the X's in pattern, which chdir and
    // rmdir then use.
    if (ec || !mkdtemp(pattern.data())) return;
    if (chdir(pattern.c_str()) != 0) {
        rmdir(pattern.c_str());
        return;
    }
    rmdir(pattern.c_str());
}

}  // namespace

fs::path user_data_folder(const char* xdg_data_home, const char* home) {
    if (absolute_setting(xdg_data_home)) return fs::path(xdg_data_home) / "miraboo";
    if (absolute_setting(home)) return fs::path(home) / ".local" / "share" / "miraboo";
    return {};
}

void anchor_paths(Options& options) {
    auto anchor = [](std::string& path) {
        if (path.empty()) return;
        std::error_code ec;
        fs::path absolute = fs::absolute(path, ec);
        // A path that can't be made absolute is left as it was given.
        if (!ec) path = absolute.string();
    };
    for (Shot& shot : options.shots) anchor(shot.path);
    anchor(options.sound_log);
    anchor(options.record);
    anchor(options.replay);
    anchor(options.report_file);
}

std::string enter_user_data_folder(const fs::path& folder) {
    const std::string kept = "; the settings are kept in memory only";
    if (folder.empty()) {
        enter_nowhere();
        return "no data folder: neither XDG_DATA_HOME nor HOME names an absolute folder" + kept;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    // A folder that already exists is no error for create_directories, so ec is set only on a real
    // failure; otherwise errno tells why chdir failed.
    if (ec || chdir(folder.c_str()) != 0) {
        // The reason is saved first, because the calls in enter_nowhere may change errno.
        const std::string why = ec ? ec.message() : std::strerror(errno);
        enter_nowhere();
        return "cannot use the data folder " + folder.string() + ": " + why + kept;
    }
    if (access(".", W_OK) != 0)
        return "the data folder " + folder.string() + " is not writable (" + std::strerror(errno) +
               "); the settings are read from it but not stored";
    return {};
}

}  // namespace hosts
