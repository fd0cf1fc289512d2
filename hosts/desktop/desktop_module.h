// The desktop host built as a loadable module, so that a run without a window
// never loads SDL: the module's one entry point and the file it is in.
// This header names no SDL type.
#pragma once

#include <memory>
#include <string>

#include "hosts/desktop/desktop_host.h"

namespace hosts {

// DesktopHost::open, as the module hands it out.
using OpenDesktopHost = std::unique_ptr<DesktopHost> (*)(const DesktopOptions&, std::string*);

// The module's file name; the entry point's name in it.
inline constexpr const char* desktop_module_file = "miraboo-desktop.so";
inline constexpr const char* desktop_module_entry = "miraboo_desktop_host";

}  // namespace hosts

// The entry point: returns DesktopHost::open of the module.
extern "C" hosts::OpenDesktopHost miraboo_desktop_host();
