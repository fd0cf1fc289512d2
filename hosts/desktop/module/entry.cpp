// The desktop module's entry point (see hosts/desktop/desktop_module.h).
#include "hosts/desktop/desktop_module.h"

extern "C" __attribute__((visibility("default"))) hosts::OpenDesktopHost miraboo_desktop_host() {
    return &hosts::DesktopHost::open;
}
