// The miraboo executable run as a user would, from a shell in a folder of
// the test's own.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/files.h"

namespace testing_support {

struct MirabooRun {
    int status = -1;  // -1: it did not exit by itself (killed after 120 s)
    std::string out, err;
};

// Runs the executable in dir (where its settings file lands): args go to the
// shell as written, env (variable settings, or an env(1) command) before the
// program. Its stdout and stderr are left in dir's out.txt and err.txt too.
inline MirabooRun run_miraboo(const std::filesystem::path& dir, const std::string& args,
                              const std::string& env = "") {
    const std::string command = "cd '" + dir.string() + "' && " + env +
                                " timeout -s KILL 120 '" MIRABOO_EXE "' " + args +
                                " >out.txt 2>err.txt </dev/null";
    const int raw = std::system(command.c_str());
    MirabooRun r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = read_whole_file(dir / "out.txt");
    r.err = read_whole_file(dir / "err.txt");
    return r;
}

}  // namespace testing_support
