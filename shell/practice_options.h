// The current game's options (game_settings) as the practice record takes them.
#pragma once

#include "platform/practice.h"
#include "shell/settings.h"

inline platform::PracticeOptions practice_options() {
    return {operation, joystick, eq_format, top_number};
}
