#include "hosts/desktop/session_bus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace hosts {

void forgo_bus_autolaunch() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return;
    // libdbus looks for the user's bus there before it would launch one.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat bus;
    if (runtime && *runtime && stat((std::string(runtime) + "/bus").c_str(), &bus) == 0) return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace hosts
