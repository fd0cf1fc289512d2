#include "hosts/browser/browser_host.h"

#include <algorithm>

#include "hosts/browser/page_imports.h"
#include "hosts/browser/page_input.h"
#include "hosts/common/deliver_input.h"
#include "hosts/common/stick_counts.h"

namespace hosts {

namespace {
constexpr double frame_ms = 16;  // at most about 60 pictures a second
// Behind real time by more than this (a background tab, a slow machine), the
// machine does not race to catch up: real time is taken from there.
constexpr double max_lag_ms = 250;
// The machine may run ahead of real time by up to this much without the page
// yielding: the one-millisecond idles of a program that looks at the keyboard
// once more after drawing pass at once, and the next longer wait makes up
// the difference.
constexpr double lead_ms = 8;
}  // namespace

BrowserHost::BrowserHost() : real_origin_ms_(mb_real_ms()) {}

void BrowserHost::bind(pc::Machine& machine) {
    machine_ = &machine;
    clock_.bind(machine);
    machine.game_port.present = true;
}

double BrowserHost::real_ms() const {
    return mb_real_ms() - real_origin_ms_;
}

int BrowserHost::serve() {
    int inputs = 0;
    if (!machine_) return 0;
    int e[5];
    while (mb_next_input(e)) {
        const PageInput input{static_cast<PageInputKind>(e[0]), static_cast<uint8_t>(e[1]),
                              e[2] != 0, e[3], static_cast<char32_t>(e[4])};
        std::vector<Input> made;
        page_inputs(input, &held_sent_, &made);
        for (const Input& in : made) deliver_input(*machine_, in);
        ++inputs;
    }
    int pad[4];
    pc::GamePort& port = machine_->game_port;
    const pc::GamePort before = port;
    if (mb_gamepad(pad)) {
        gamepad_seen_ = true;
        port.x = axis_count(pad[0]);
        port.y = axis_count(pad[1]);
        port.button1 = pad[2];
        port.button2 = pad[3];
    } else if (gamepad_seen_) {  // lost: a centred stick, buttons up
        gamepad_seen_ = false;
        port.x = port.y = centre_count;
        port.button1 = port.button2 = false;
    }
    if (port.x != before.x || port.y != before.y || port.button1 != before.button1 ||
        port.button2 != before.button2)
        ++inputs;
    const double real = real_ms();
    if (machine_->screen.version() != painter_.painted_version() &&
        real >= last_paint_ms_ + frame_ms) {
        painter_.paint(machine_->screen);
        last_paint_ms_ = real;
    }
    return inputs;
}

double BrowserHost::pace(uint64_t until_ms, bool stop_on_input) {
    for (;;) {
        double real = real_ms();
        const double now = static_cast<double>(clock_.now_ms());
        if (real > now + max_lag_ms) {
            real_origin_ms_ += real - now;
            real = now;
        }
        if (real >= static_cast<double>(until_ms)) return real;
        if (real + lead_ms >= static_cast<double>(until_ms)) return static_cast<double>(until_ms);
        double wait = static_cast<double>(until_ms) - real;
        // A changed screen is painted when its frame is due.
        if (machine_ && machine_->screen.version() != painter_.painted_version())
            wait = std::min(wait, std::max(0.0, last_paint_ms_ + frame_ms - real));
        mb_wait(wait, stop_on_input);
        if (serve() > 0 && stop_on_input) return real_ms();
    }
}

void BrowserHost::sleep_until_ms(uint64_t deadline_ms) {
    serve();
    clock_.sleep_until(deadline_ms);
    pace(clock_.now_ms(), false);
}

void BrowserHost::idle() {
    const uint64_t now = clock_.now_ms();
    // Waiting on the keyboard alone, with nothing scheduled: until an input.
    const uint64_t deadline = clock_.live_idle_deadline_ms();
    if (serve() > 0) {  // input ends the idle at once
        clock_.advance_to(now + 1);
        return;
    }
    if (deadline == now + 1) {
        clock_.advance_to(deadline);
        pace(deadline, false);
        return;
    }
    // Polling steadily, the program can see nothing new before the deadline
    // but an input.
    const double real = pace(deadline, true);
    clock_.advance_to(std::clamp<uint64_t>(static_cast<uint64_t>(real), now + 1, deadline));
}

void BrowserHost::speaker_changed(uint32_t hz) {
    mb_speaker(static_cast<double>(clock_.now_ms()), hz);
}

}  // namespace hosts
