// Finds and loads the desktop module, which alone links SDL: a run without a
// window never loads it.
#pragma once

#include <memory>
#include <string>

#include "hosts/desktop/desktop_host.h"

namespace app {

// Opens the window through the module next to the executable (a build tree)
// or in the program's private library folder (an installed one). Returns null
// and sets *error when the module is missing or broken, or when it cannot
// give a window. The module stays loaded for the rest of the process.
std::unique_ptr<hosts::DesktopHost> open_desktop_host(const hosts::DesktopOptions& options,
                                                      std::string* error);

}  // namespace app
