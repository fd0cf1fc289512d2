// Screens kept to look at: with MIRABOO_SHOTS set to a folder, the tests that
// take shots write them there as PNG files; without it they write nothing.
#pragma once

#include <cstdlib>
#include <string>

#include "hosts/png/png_writer.h"
#include "pc/screen.h"

namespace testing_support {

// The folder MIRABOO_SHOTS names, or null when it is not set.
inline const char* shots_folder() {
    const char* dir = std::getenv("MIRABOO_SHOTS");
    return dir && *dir ? dir : nullptr;
}

// The screen as <MIRABOO_SHOTS>/<name>.png; nothing without the folder.
inline void shot(const pc::Screen& screen, const std::string& name) {
    const char* dir = shots_folder();
    if (!dir) return;
    std::string error;
    hosts::write_screen_png(screen, std::string(dir) + "/" + name + ".png", &error);
}

}  // namespace testing_support
