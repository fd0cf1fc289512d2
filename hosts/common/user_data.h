// The user's data folder, where the game keeps its settings file when the
// desktop menu starts it (--user-data); started from a shell it keeps the file
// in the current directory.
#pragma once

#include <filesystem>
#include <string>

#include "hosts/common/options.h"

namespace hosts {

// $XDG_DATA_HOME/miraboo, or $HOME/.local/share/miraboo when XDG_DATA_HOME is
// unset, empty or relative (relative ones are ignored, as the XDG base
// directory rules say). Empty when neither gives an absolute folder. Either
// argument may be null.
std::filesystem::path user_data_folder(const char* xdg_data_home, const char* home);

// Makes the files the command line names (shots, sound log, the replay file
// to record or to run, the report's file) absolute, so that they still mean what they said
// after the current directory changes.
void anchor_paths(Options& options);

// Makes folder (and its parents) when missing and makes it the current
// directory; returns an empty string when the settings can be kept there.
// Otherwise returns why not, in one line, and:
//  - a folder that exists but cannot be written is still entered: its settings
//    file is read but never replaced;
//  - when the folder cannot be made or entered, the current directory becomes
//    an empty, already removed folder, where no file can be made, so that the
//    game runs with its settings in memory only and leaves nothing behind.
std::string enter_user_data_folder(const std::filesystem::path& folder);

}  // namespace hosts
