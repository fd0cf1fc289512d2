/*
 * Turns inputs that arrive in real time into events on the machine clock. While wait() runs, host_
 * is set and take() stamps and schedules each input; otherwise take() queues it for the next wait.
 * Scheduled inputs reach the machine only when wait() advances the clock after its serve and pause
 * loop.
 */
#include "hosts/common/live_inputs.h"

#include <algorithm>

#include "hosts/common/deliver_input.h"

namespace hosts {

// The desktop's lead covers the one-millisecond idles after any activity.
static_assert(Pacer::desktop_lead_ms >= MachineClock::steady_idles);

void LiveInputs::wait(uint64_t deadline_ms, bool idle, LiveHost& host) {
    const uint64_t start = clock_.now_ms();
    if (deadline_ms > start) {
        pacer_.begin_wait(host.real_ms(), start);
        // Between waits again however the wait ends (an input may end the program).
        struct Running {
            LiveInputs& live;
            ~Running() { live.host_ = nullptr; }
        } running{*this};
        host_ = &host;
        idle_ = idle;
        start_ms_ = start;
        end_ms_ = deadline_ms;
        std::vector<Input> pending;
        // host_ is already set, so take() schedules these instead of queueing them again.
        pending.swap(pending_);
        for (const Input& input : pending) take(input);
        for (;;) {
            host.serve();
            // end_ms_ is read afresh on each turn, since take() may pull it in while the host is
            // served.
            const double left = pacer_.left_ms(host.real_ms(), end_ms_);
            if (left <= 0) break;
            host.pause(left, idle);
        }
        deadline_ms = end_ms_;
    }
    if (idle)
        clock_.advance_to(deadline_ms);
    else
        clock_.sleep_until(deadline_ms);
}

void LiveInputs::take(Input input) {
    if (!host_) {
        pending_.push_back(input);
        return;
    }
    const double real = std::max(0.0, pacer_.real_ms(host_->real_ms()));
    // In a wait from 100 to 150, real times 97.6, 120.9 and 163 give 101, 120 and 150. The
    // deadline lies beyond the start, so the lower bound never passes the upper one, as std::clamp
    // requires.
    input.at_ms = std::clamp(static_cast<uint64_t>(real), start_ms_ + 1, end_ms_);
    if (idle_) end_ms_ = input.at_ms;  // an input ends an idle
    clock_.at(input.at_ms, [this, input](pc::Machine& m) {
        if (listener_) listener_(input);
        deliver_input(m, input);
    });
}

void LiveInputs::game_port(const pc::GamePort& now) {
    if (!now.present && !port_.present) return;
    if (!port_.present || now.x != port_.x || now.y != port_.y) {
        port_.present = true;
        port_.x = now.x;
        port_.y = now.y;
        Input stick;
        stick.kind = InputKind::stick;
        stick.x = now.x;
        stick.y = now.y;
        take(stick);
    }
    const bool held[2] = {now.button1, now.button2};
    bool* sent[2] = {&port_.button1, &port_.button2};
    for (int b = 0; b < 2; ++b) {
        if (held[b] == *sent[b]) continue;
        *sent[b] = held[b];
        Input button;
        button.kind = held[b] ? InputKind::button_down : InputKind::button_up;
        button.button = static_cast<uint8_t>(b + 1);
        take(button);
    }
}

}  // namespace hosts
