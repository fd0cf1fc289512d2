#include "hosts/headless/headless_host.h"

#include "hosts/common/key_stroke.h"

namespace hosts {

void HeadlessHost::at(uint64_t at_ms, std::function<void(pc::Machine&)> action) {
    events_.emplace(at_ms, std::move(action));
}

void HeadlessHost::type_key(uint64_t at_ms, uint8_t scan, unsigned mods, bool grey) {
    at(at_ms, [=](pc::Machine& m) { press_key(m.keyboard, {scan, mods, grey}); });
}

uint64_t HeadlessHost::last_event_ms() const {
    return events_.empty() ? 0 : events_.rbegin()->first;
}

void HeadlessHost::run_events_until(uint64_t t) {
    while (!events_.empty() && events_.begin()->first <= t) {
        auto it = events_.begin();
        uint64_t when = it->first;
        auto action = std::move(it->second);
        events_.erase(it);
        if (when > end_ms_) break;
        if (when > now_) now_ = when;
        if (machine_) action(*machine_);
    }
}

void HeadlessHost::sleep_until_ms(uint64_t deadline_ms) {
    if (deadline_ms >= end_ms_) {
        run_events_until(end_ms_);
        now_ = end_ms_;
        throw pc::ProgramExit{124};
    }
    run_events_until(deadline_ms);
    if (deadline_ms > now_) now_ = deadline_ms;
}

void HeadlessHost::idle() {
    ++idle_count_;
    sleep_until_ms(now_ + 1);
}

void HeadlessHost::speaker_changed(uint32_t hz) {
    sound_.push_back({now_, hz});
    if (sound_listener_) sound_listener_(now_, hz);
}

int HeadlessHost::text_mode_key() {
    // Let scripted keys arrive until one is in the buffer or none is left.
    while (machine_ && !machine_->keyboard.available() && !events_.empty()) {
        uint64_t next = events_.begin()->first;
        sleep_until_ms(next > now_ ? next : now_);
    }
    if (!machine_ || !machine_->keyboard.available()) return -1;
    return machine_->keyboard.take() & 0xFF;
}

}  // namespace hosts
