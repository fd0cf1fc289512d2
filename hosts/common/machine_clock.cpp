/*
 * Keeps machine time and a time-ordered queue of events, and decides how far an idle may jump.
 * Counters compared from one idle to the next show whether the program did anything in between;
 * advance_to() then runs the due events and moves the time.
 */
#include "hosts/common/machine_clock.h"

#include <algorithm>

namespace hosts {

uint64_t next_tick_ms(uint64_t ms) {
    // The least m with m * 1193182 / 65536000 >= ticks_at_ms(ms) + 1.
    const uint64_t tick = static_cast<uint64_t>(pc::ticks_at_ms(ms)) + 1;
    // Adding the divisor less one rounds the division up: tick 1 is due at 54.9 ms, so the result
    // is 55.
    return (tick * 65536000ULL + 1193181ULL) / 1193182ULL;
}

void MachineClock::bind(pc::Machine& machine) {
    machine_ = &machine;
    idle_activity_ = machine.activity();
    idle_time_reads_ = machine.time_reads();
}

void MachineClock::at(uint64_t at_ms, Action action) {
    events_.emplace(at_ms, std::move(action));
}

uint64_t MachineClock::next_event_ms() const {
    return events_.empty() ? UINT64_MAX : events_.begin()->first;
}

void MachineClock::sleep_until(uint64_t deadline_ms) {
    slept_ = true;
    advance_to(deadline_ms);
}

uint64_t MachineClock::idle_deadline_ms() {
    const uint64_t activity = machine_ ? machine_->activity() : 0;
    const uint64_t time_reads = machine_ ? machine_->time_reads() : 0;
    const bool busy = slept_ || activity != idle_activity_;
    const bool looked_at_clock = time_reads != idle_time_reads_;
    slept_ = false;
    idle_activity_ = activity;
    idle_time_reads_ = time_reads;
    // A busy idle counts as 0, so the third quiet idle after it is the first steady one.
    quiet_idles_ = busy ? 0 : quiet_idles_ + 1;
    key_only_idles_ = busy || looked_at_clock ? 0 : key_only_idles_ + 1;
    if (quiet_idles_ < steady_idles) return now_ + 1;
    if (waits_on_input() && has_events()) return std::max(now_ + 1, next_event_ms());
    return std::max(now_ + 1, std::min(next_tick_ms(now_), next_event_ms()));
}

uint64_t MachineClock::live_idle_deadline_ms() {
    const uint64_t deadline = idle_deadline_ms();
    return waits_on_input() && !has_events() ? UINT64_MAX : deadline;
}

void MachineClock::advance_to(uint64_t deadline_ms) {
    while (!events_.empty() && events_.begin()->first <= deadline_ms) {
        auto it = events_.begin();
        const uint64_t when = it->first;
        Action action = std::move(it->second);
        // Erased before it runs, so an action that throws is not run again, and one that schedules
        // more events leaves the loop a valid queue to look at afresh.
        events_.erase(it);
        if (when > now_) now_ = when;
        if (machine_) action(*machine_);
    }
    if (deadline_ms > now_) now_ = deadline_ms;
}

}  // namespace hosts
