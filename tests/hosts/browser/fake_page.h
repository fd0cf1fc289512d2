// A page for the browser host built natively (the functions of
// page_imports.h): a real clock that moves only in mb_wait, inputs queued at
// real times, a gamepad, and what the host painted, sounded and waited.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace fake_page {

struct Paint {
    int y0, rows, width, height;
    std::vector<uint8_t> rgba;
};

struct Wait {
    double at_ms, ms;  // real time then, and how long was asked
    bool wake_on_input;
};

struct Page {
    double real_ms = 1000;  // the page's clock (performance.now())
    // Events the page holds, each from its real time on (five ints as mb_next_input).
    std::deque<std::pair<double, std::array<int, 5>>> inputs;
    std::optional<std::array<int, 4>> gamepad;  // x, y, button 1, button 2
    std::vector<Paint> paints;
    std::vector<Wait> waits;
    std::vector<std::pair<double, uint32_t>> speaker;  // (machine ms, hz)
    // Called in every wait, after real time moved: a test's hook.
    void (*on_wait)(Page&) = nullptr;
};

// The page the imports act on; reset() gives a fresh one.
Page& page();
void reset();

}  // namespace fake_page
