#include "hosts/desktop/loaded_symbol.h"

#include <dlfcn.h>

namespace hosts {

void* loaded_symbol(const char* library, const char* name) {
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) return nullptr;
    void* symbol = dlsym(handle, name);
    dlclose(handle);  // SDL's own reference keeps it loaded
    return symbol;
}

}  // namespace hosts
