#include "hosts/app/desktop_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "hosts/desktop/desktop_module.h"

#ifndef MIRABOO_MODULE_DIR
#define MIRABOO_MODULE_DIR "../lib/miraboo"  // from the executable's folder
#endif

namespace app {

namespace {

// The folder the running executable is in, with its '/'; empty if unknown.
std::string executable_folder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    const std::string exe(path, static_cast<size_t>(length));
    const size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
}

// Where the module is: beside the executable if it is there, else in the
// private library folder.
std::string module_path() {
    const std::string folder = executable_folder();
    const std::string beside = folder + hosts::desktop_module_file;
    if (access(beside.c_str(), F_OK) == 0) return beside;
    return folder + MIRABOO_MODULE_DIR + "/" + hosts::desktop_module_file;
}

}  // namespace

std::unique_ptr<hosts::DesktopHost> open_desktop_host(const hosts::DesktopOptions& options,
                                                      std::string* error) {
    const std::string path = module_path();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!module) {
        if (error) *error = dlerror();
        return nullptr;
    }
    using Entry = hosts::OpenDesktopHost (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(module, hosts::desktop_module_entry));
    hosts::OpenDesktopHost open = entry ? entry() : nullptr;
    if (!open) {
        if (error) *error = path + " is not the desktop module";
        dlclose(module);
        return nullptr;
    }
    return open(options, error);
}

}  // namespace app
