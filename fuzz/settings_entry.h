// What the settings fuzz target feeds the settings-file loader, shared with
// the ordinary tests: any bytes as "miraboo.dat", loaded for one game, and the
// values each game may be given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "shell/settings.h"

namespace fuzz_entries {

struct SettingsValues {
    int16_t operation, joystick, eq_format, top_number;
    bool operator==(const SettingsValues&) const = default;
};

inline void set_settings(const SettingsValues& v) {
    operation = v.operation;
    joystick = v.joystick;
    eq_format = v.eq_format;
    top_number = v.top_number;
}

inline SettingsValues current_settings() {
    return {operation, joystick, eq_format, top_number};
}

// One set of values each game (1..4) may run with, none of them a default.
inline constexpr SettingsValues settings_examples[4] = {
    {3, 0, 1, 8}, {1, 0, 1, 47}, {5, 1, 0, 26}, {4, 1, 0, 9}};

// The values a game (1..4) may run with: those the text menu can give it, a
// joystick switched on with Alt-J, the equation format 2 (the second number
// always hidden) for EQUATION and CONSTRUCT, for CONSTRUCT a highest number
// of 0, which the game plays as 10, and for EQUATION one of 0 or above 10,
// which it plays as 10.
inline bool settings_allowed(int game, const SettingsValues& v) {
    const bool action = game == 3   ? v.operation >= 1 && v.operation <= 6
                        : game == 4 ? v.operation >= 2 && v.operation <= 5
                                    : v.operation >= 1 && v.operation <= 3;
    const bool format = game <= 2 ? v.eq_format >= 0 && v.eq_format <= 2 : v.eq_format == 0;
    const bool top = game == 1   ? v.top_number == 0 || v.top_number >= 6
                     : game == 4 ? v.top_number == 9
                     : game == 2 ? v.top_number == 0 || (v.top_number >= 6 && v.top_number <= 99)
                                 : v.top_number >= 6 && v.top_number <= 99;
    return action && format && top && (v.joystick == 0 || v.joystick == 1);
}

// Writes the bytes as the settings file in the current directory; false when
// it could not be written.
inline bool write_settings_file(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(settings_file_name, "wb");
    if (!file) return false;
    // fwrite is not given a null buffer, even for no bytes.
    const bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

// Loads game g from the bytes as the main loop does after a picture-menu
// choice that gave the operation op, with the joystick not switched on.
inline SettingsValues load_settings_bytes(const uint8_t* data, size_t size, int16_t g, int16_t op) {
    if (!write_settings_file(data, size)) __builtin_trap();
    set_settings({op, 0, 0, 9});
    settings_sync(g);
    return current_settings();
}

// The operation the picture menu may give game g (1..4) before its load.
inline int16_t picture_menu_operation(int16_t g, unsigned pick) {
    if (g == 3) return static_cast<int16_t>(1 + pick % 6);
    return static_cast<int16_t>(1 + pick % 3);
}

// Everything the fuzz target asks of one settings file: each game loads from
// it only values it may run with (and games 1 to 3 keep the picture menu's
// operation), and a store over it gives back the stored row. False at the
// first thing wrong.
inline bool settings_bytes_hold(const uint8_t* data, size_t size) {
    for (int16_t g = 1; g <= 4; ++g) {
        const int16_t op = picture_menu_operation(g, static_cast<unsigned>(size));
        const SettingsValues v = load_settings_bytes(data, size, g, op);
        if (!settings_allowed(g, v)) return false;
        if (g != 4 && v.operation != op) return false;
    }
    const int16_t g = static_cast<int16_t>(1 + size % 4);
    const SettingsValues stored = settings_examples[g - 1];
    if (!write_settings_file(data, size)) __builtin_trap();
    set_settings(stored);
    settings_sync(static_cast<int16_t>(-g));
    set_settings({stored.operation, 0, 0, 9});
    settings_sync(g);
    return current_settings() == stored;
}

}  // namespace fuzz_entries
