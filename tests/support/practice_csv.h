// Reading the practice record back as a reader would: RFC 4180 CSV, every
// line ending in CR LF.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"

namespace testing_support {

using CsvRow = std::vector<std::string>;

// The rows of text; nullopt when a field's quoting is broken or a line does
// not end in CR LF (a cut-off last line included).
inline std::optional<std::vector<CsvRow>> parse_csv(const std::string& text) {
    std::vector<CsvRow> rows;
    CsvRow row;
    std::string field;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '"') {
            for (++i;; ++i) {
                if (i >= text.size()) return std::nullopt;
                if (text[i] != '"') {
                    field += text[i];
                } else if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        } else {
            while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n' &&
                   text[i] != '"')
                field += text[i++];
            if (i < text.size() && text[i] == '"') return std::nullopt;
        }
        if (i >= text.size()) return std::nullopt;  // no line end
        if (text[i] == ',') {
            row.push_back(field);
            field.clear();
            ++i;
            continue;
        }
        if (text.compare(i, 2, "\r\n") != 0) return std::nullopt;
        row.push_back(field);
        field.clear();
        rows.push_back(row);
        row.clear();
        i += 2;
    }
    return rows;
}

// The practice record's columns, in order.
inline const CsvRow& practice_columns() {
    static const CsvRow columns = {
        "time",       "player",  "game",    "event",           "operation", "joystick", "eq_format",
        "top_number", "problem", "answers", "first_try_right", "seconds",   "how_ended"};
    return columns;
}

}  // namespace testing_support
