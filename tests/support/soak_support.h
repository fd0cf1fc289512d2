// What the whole-program soaks share: their settings from the environment,
// the clock in minutes, and reading and judging the settings file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "pc/machine.h"

namespace testing_support {

inline uint64_t env_or(const char* name, uint64_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

inline uint32_t ticks_of_minutes(uint64_t minutes) {
    return pc::ticks_at_ms(minutes * 60 * 1000);
}

// The values of the settings file, read as the program reads it (13 skipped,
// 26 the end, 0x8D and 0x9A a 13 and a 26 of their own).
inline std::vector<int> read_settings(const std::filesystem::path& file) {
    std::vector<int> values;
    std::FILE* f = std::fopen(file.string().c_str(), "rb");
    if (!f) return values;
    for (int c; (c = std::getc(f)) != EOF && c != 26;) {
        if (c == 13) continue;
        values.push_back(c == 0x8D ? 13 : c == 0x9A ? 26 : c);
    }
    std::fclose(f);
    return values;
}

// What each game's four values may be: operation, joystick, format, highest number.
inline std::string values_fault(int game, const int* row) {
    static constexpr int valid[4][4][2] = {{{1, 3}, {0, 1}, {0, 1}, {6, 10}},
                                           {{1, 3}, {0, 1}, {0, 1}, {6, 99}},
                                           {{1, 6}, {0, 1}, {0, 0}, {6, 99}},
                                           {{2, 5}, {0, 1}, {0, 0}, {9, 9}}};
    for (int f = 0; f < 4; ++f)
        if (row[f] < valid[game][f][0] || row[f] > valid[game][f][1])
            return "game " + std::to_string(game + 1) + " field " + std::to_string(f + 1) +
                   " holds " + std::to_string(row[f]);
    return "";
}

// The first sixteen values: each game's in range, or its four 1s when a first
// store wrote the game's row without settings of its own.
inline std::string settings_rows_fault(const std::vector<int>& v) {
    for (int g = 0; g < 4; ++g) {
        const int* row = &v[g * 4];
        if (row[0] == 1 && row[1] == 1 && row[2] == 1 && row[3] == 1) continue;
        std::string f = values_fault(g, row);
        if (!f.empty()) return f;
    }
    return "";
}

}  // namespace testing_support
