/*
 * Hands a path to xdg-open as a child process that is started but not waited for, provided the
 * environment names a display.
 */
#include "hosts/app/open_in_browser.h"

#include <spawn.h>
#include <sys/types.h>

#include <cstdlib>

extern char** environ;

namespace app {

namespace {

bool set(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] != '\0';
}

}  // namespace

bool open_in_browser(const std::string& path) {
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) return false;
    // The argument vector needs writable char pointers, so both strings are local copies.
    std::string program = "xdg-open", file = path;
    char* argv[] = {program.data(), file.data(), nullptr};
    pid_t pid = 0;
    return posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) == 0;
}

}  // namespace app
