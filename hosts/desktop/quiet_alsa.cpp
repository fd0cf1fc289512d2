#include "hosts/desktop/quiet_alsa.h"

#include <dlfcn.h>

namespace hosts {

namespace {

// libasound's error handler and the call that sets it (null: its default,
// which prints to stderr). SDL loads the same library by the same name.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                              const char* format, ...);
using SetHandler = int (*)(ErrorHandler);

void say_nothing(const char*, int, const char*, int, const char*, ...) {}

SetHandler set_handler(void* library) {
    return library ? reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))
                   : nullptr;
}

}  // namespace

QuietAlsa::QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
    if (SetHandler set = set_handler(library_)) set(&say_nothing);
}

QuietAlsa::~QuietAlsa() {
    if (!library_) return;
    if (SetHandler set = set_handler(library_)) set(nullptr);
    dlclose(library_);
}

}  // namespace hosts
