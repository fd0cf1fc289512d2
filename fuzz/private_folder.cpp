#include "fuzz/private_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace fuzz_support {

namespace {

struct Folders {
    int home = -1;     // the folder the process was in
    std::string path;  // the private folder
};

// Removes the private folder and every file in it (the inputs write only
// files there), from the home folder.
void remove_private_folder();

Folders make_folders() {
    Folders f;
    f.home = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const char* const base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    f.path = std::string(base) + "/miraboo-fuzz-XXXXXX";
    if (f.home < 0 || !mkdtemp(f.path.data())) __builtin_trap();
    std::atexit(remove_private_folder);
    return f;
}

// Never destroyed, so that it outlives the removal at exit.
const Folders& folders() {
    static const Folders* const f = new Folders(make_folders());
    return *f;
}

void remove_private_folder() {
    const Folders& f = folders();
    if (fchdir(f.home) != 0) return;
    if (DIR* dir = opendir(f.path.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") unlinkat(dirfd(dir), entry->d_name, 0);
        }
        closedir(dir);
    }
    rmdir(f.path.c_str());
}

std::string current_folder() {
    char buf[PATH_MAX];
    if (!getcwd(buf, sizeof buf)) __builtin_trap();
    return buf;
}

}  // namespace

const std::string& private_folder() {
    return folders().path;
}

void enter_private_folder() {
    if (chdir(private_folder().c_str()) != 0) __builtin_trap();
}

void leave_private_folder() {
    if (fchdir(folders().home) != 0) __builtin_trap();
}

void anchor_artifacts(int* argc, char*** argv) {
    static std::vector<std::string> args;
    static std::vector<char*> pointers;
    const std::string here = current_folder() + "/";
    bool anchored = false, libfuzzer_args = true;
    for (int i = 0; i < *argc; ++i) {
        std::string arg = (*argv)[i];
        for (const std::string_view flag : {"-artifact_prefix=", "-exact_artifact_path="}) {
            if (i == 0 || !libfuzzer_args || !arg.starts_with(flag)) continue;
            // An empty exact path is no path; an empty prefix is the current folder.
            const bool exact = flag == "-exact_artifact_path=";
            if (exact && arg.size() == flag.size()) continue;
            anchored = true;
            if (arg.size() == flag.size() || arg[flag.size()] != '/') arg.insert(flag.size(), here);
        }
        // After -ignore_remaining_args=1 the arguments are the target's own.
        libfuzzer_args = libfuzzer_args && arg != "-ignore_remaining_args=1";
        args.push_back(arg);
    }
    if (!anchored) args.insert(args.begin() + (args.empty() ? 0 : 1), "-artifact_prefix=" + here);
    for (std::string& arg : args) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(args.size());
    *argv = pointers.data();
}

}  // namespace fuzz_support
