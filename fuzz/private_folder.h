// A folder of the fuzz target's own for the files its inputs are written to,
// so that targets run side by side (libFuzzer's -fork and -jobs) never share
// one, and libFuzzer's own files stay where it was started.
#pragma once

#include <string>

namespace fuzz_support {

// The folder's absolute path. Made on first use, in memory where there is
// such a place (/dev/shm), else in /tmp; removed with everything in it when
// the process exits normally (a crash leaves it, with the input that crashed).
// Traps when it cannot be made.
const std::string& private_folder();

// Makes the private folder the current one, until leave_private_folder goes
// back to the folder the process was in at the first private_folder() (by a
// descriptor of it, so whatever an input did to the current folder). Each
// traps when its folder cannot be entered.
void enter_private_folder();
void leave_private_folder();

// For LLVMFuzzerInitialize of a target that runs its inputs in the private
// folder: libFuzzer writes the crash, timeout, leak and out-of-memory files
// while an input runs, relative to the current folder, so every
// -artifact_prefix or -exact_artifact_path given as a relative path is made
// absolute (relative to the current folder now), and -artifact_prefix=FOLDER/
// (the current folder) is added when neither is given. The new argument list
// lives until the process ends.
void anchor_artifacts(int* argc, char*** argv);

}  // namespace fuzz_support
