/*
 * Turns a program's waits into jumps of a virtual clock. Sleeping and idling both end in
 * advance_to, which throws ProgramExit once a deadline reaches end_ms_, and scripted actions get
 * to the machine through the clock. Without a bound machine text_mode_key returns -1 at once.
 */
#include "hosts/headless/headless_host.h"

#include <algorithm>

namespace hosts {

void HeadlessHost::at(uint64_t at_ms, std::function<void(pc::Machine&)> action) {
    clock_.at(at_ms, std::move(action));
}

void HeadlessHost::type_key(uint64_t at_ms, uint8_t scan, unsigned mods, bool grey) {
    at(at_ms, [=](pc::Machine& m) { m.keyboard.press(scan, mods, grey); });
}

void HeadlessHost::advance_to(uint64_t deadline_ms, bool slept) {
    if (deadline_ms >= end_ms_) {
        clock_.advance_to(end_ms_);
        throw pc::ProgramExit{124};
    }
    if (slept)
        clock_.sleep_until(deadline_ms);
    else
        clock_.advance_to(deadline_ms);
}

void HeadlessHost::sleep_until_ms(uint64_t deadline_ms) {
    advance_to(deadline_ms, true);
}

void HeadlessHost::idle() {
    const uint64_t deadline = clock_.idle_deadline_ms();
    // Counted before the clock moves, while now_ms() is still the start of the wait: idling from
    // 100 to 107 adds 7.
    idle_count_ += deadline - clock_.now_ms();
    advance_to(deadline, false);
}

void HeadlessHost::speaker_changed(uint32_t hz) {
    const uint64_t now = clock_.now_ms();
    if (keep_sound_) sound_.push_back({now, hz});
    if (sound_listener_) sound_listener_(now, hz);
}

int HeadlessHost::text_mode_key() {
    // Let scripted keys arrive until one is in the buffer or none is left.
    while (machine_ && !machine_->keyboard.available() && clock_.has_events())
        sleep_until_ms(std::max(clock_.next_event_ms(), clock_.now_ms()));
    if (!machine_ || !machine_->keyboard.available()) return -1;
    // Only the low byte goes back to the caller.
    return machine_->keyboard.take() & 0xFF;
}

}  // namespace hosts
