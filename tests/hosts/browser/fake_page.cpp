/*
 * Stands in for the web page when browser host code is tested natively. The extern C functions
 * that the host calls act on one shared Page: they record paints, waits and tones there, and read
 * the clock, inputs and gamepad that a test set up. Time moves only in mb_wait, so an input queued
 * for later stays hidden until a wait reaches it.
 */
#include "fake_page.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "hosts/browser/page_imports.h"

namespace fake_page {

namespace {
Page the_page;
}

Page& page() {
    return the_page;
}

void reset() {
    the_page = Page{};
}

}  // namespace fake_page

using fake_page::the_page;

extern "C" {

void mb_paint(int y0, int rows, int width, int height, const uint8_t* rgba) {
    the_page.paints.push_back(
        {y0, rows, width, height,
         std::vector<uint8_t>(rgba, rgba + static_cast<size_t>(width) * rows * 4)});
}

// A wait ends at its time or, waking on input, at the next queued input's.
void mb_wait(double ms, int wake_on_input) {
    fake_page::Page& p = the_page;
    p.waits.push_back({p.real_ms, ms, wake_on_input != 0});
    double until = p.real_ms + std::max(0.0, ms);
    // With the clock at 1000, a 50 ms wait and an input at 1020 end at 1020.
    if (wake_on_input && !p.inputs.empty()) until = std::min(until, p.inputs.front().first);
    if (!std::isfinite(until)) throw std::runtime_error("a wait that nothing ends");
    // An input already due would put the end in the past; the clock must not run back.
    p.real_ms = std::max(p.real_ms, until);
    if (p.on_wait) p.on_wait(p);
}

double mb_real_ms() {
    return the_page.real_ms;
}

int mb_next_input(int* event) {
    fake_page::Page& p = the_page;
    // Only the front is looked at, so tests must queue inputs in time order.
    if (p.inputs.empty() || p.inputs.front().first > p.real_ms) return 0;
    std::copy(p.inputs.front().second.begin(), p.inputs.front().second.end(), event);
    p.inputs.pop_front();
    return 1;
}

int mb_gamepad(int* state) {
    if (!the_page.gamepad) return 0;
    std::copy(the_page.gamepad->begin(), the_page.gamepad->end(), state);
    return 1;
}

void mb_speaker(double ms, uint32_t hz) {
    the_page.speaker.push_back({ms, hz});
}

void mb_shot(const char*) {}

void mb_exited(int) {}
}
