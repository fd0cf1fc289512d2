/*
 * Connects a machine to the browser page. The sleeping and idling calls go to live_, which gets
 * this object as its LiveHost and so reaches real_ms, serve and pause. serve drains the page's
 * queued events into live_, samples the gamepad and paints; pause hands control back to the
 * browser. bind has to come first, since serve does nothing without a machine.
 */
#include "hosts/browser/browser_host.h"

#include <algorithm>
#include <vector>

#include "hosts/browser/page_imports.h"
#include "hosts/browser/page_input.h"
#include "hosts/common/stick_counts.h"

namespace hosts {

namespace {
constexpr double frame_ms = 16;  // at most about 60 pictures a second
}  // namespace

BrowserHost::BrowserHost() : real_origin_ms_(mb_real_ms()) {}

void BrowserHost::bind(pc::Machine& machine) {
    machine_ = &machine;
    clock_.bind(machine);
    machine.game_port.present = true;
    live_.start_port(machine.game_port);
}

double BrowserHost::real_ms() {
    return mb_real_ms() - real_origin_ms_;
}

void BrowserHost::serve() {
    if (!machine_) return;
    int e[5];
    while (mb_next_input(e)) {
        const PageInput input{static_cast<PageInputKind>(e[0]), static_cast<uint8_t>(e[1]),
                              e[2] != 0, e[3], static_cast<char32_t>(e[4])};
        std::vector<Input> made;
        page_inputs(input, &held_sent_, &made);
        for (const Input& in : made) live_.take(in);
    }
    pc::GamePort pad;  // none: a centred stick, buttons up
    int state[4];
    if (mb_gamepad(state)) {
        pad.present = true;
        pad.x = axis_count(state[0]);
        pad.y = axis_count(state[1]);
        pad.button1 = state[2];
        pad.button2 = state[3];
    }
    live_.game_port(pad);
    const double real = real_ms();
    // last_paint_ms_ starts far in the past, so the first changed screen is painted without
    // waiting.
    if (machine_->screen.version() != painter_.painted_version() &&
        real >= last_paint_ms_ + frame_ms) {
        painter_.paint(machine_->screen);
        last_paint_ms_ = real;
    }
}

void BrowserHost::pause(double ms, bool wake_on_input) {
    // A changed screen shortens the wait to its frame time: painted at 100 and asked at 105, it
    // waits at most 11 ms. An overdue frame gives 0, not a negative wait.
    if (machine_ && machine_->screen.version() != painter_.painted_version())
        ms = std::min(ms, std::max(0.0, last_paint_ms_ + frame_ms - real_ms()));
    mb_wait(ms, wake_on_input);
}

void BrowserHost::sleep_until_ms(uint64_t deadline_ms) {
    live_.wait(deadline_ms, false, *this);
}

void BrowserHost::idle() {
    // Waiting on the keyboard alone, with nothing scheduled: until an input.
    live_.wait(clock_.live_idle_deadline_ms(), true, *this);
}

void BrowserHost::speaker_changed(uint32_t hz) {
    mb_speaker(static_cast<double>(clock_.now_ms()), hz);
}

}  // namespace hosts
