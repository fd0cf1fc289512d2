#include "hosts/desktop/tone_schedule.h"

#include <algorithm>
#include <cmath>

namespace hosts {

namespace {
constexpr double resync_ms = 12.0;   // further off than this: jump to the callback's time
constexpr double follow_rate = 0.1;  // else close this share of the gap per block
constexpr int changes_per_block = 64;
}  // namespace

ToneSchedule::ToneSchedule(int sample_rate, double margin_ms)
    : synth_(sample_rate), margin_ms_(margin_ms) {}

void ToneSchedule::post(uint64_t at_ms, uint32_t hz) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (count_ == capacity) {  // the device has stopped asking; forget the oldest
        head_ = (head_ + 1) % capacity;
        --count_;
    }
    changes_[(head_ + count_) % capacity] = {at_ms, hz};
    ++count_;
}

void ToneSchedule::restart(int sample_rate) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (sample_rate != synth_.sample_rate()) synth_ = SquareSynth(sample_rate);
    started_ = false;
}

bool ToneSchedule::quiet() {
    std::lock_guard<std::mutex> lock(mutex_);
    return count_ == 0 && synth_.silent();
}

void ToneSchedule::fill(float* out, int count, double now_ms) {
    // All of it under the lock, so quiet() never sees a change taken from the
    // queue but not yet sounding. Posting waits at most one short block.
    std::lock_guard<std::mutex> lock(mutex_);
    const double rate = synth_.sample_rate();
    const double span_ms = count * 1000.0 / rate;
    const double target = now_ms - margin_ms_ - span_ms;
    if (!started_ || std::fabs(target - next_start_ms_) > resync_ms)
        block_start_ms_ = target;
    else
        block_start_ms_ = next_start_ms_ + follow_rate * (target - next_start_ms_);
    started_ = true;
    next_start_ms_ = block_start_ms_ + span_ms;

    std::array<Change, changes_per_block> due;
    int n = 0;
    while (count_ > 0 && n < changes_per_block &&
           static_cast<double>(changes_[head_].at_ms) < next_start_ms_) {
        due[n++] = changes_[head_];
        head_ = (head_ + 1) % capacity;
        --count_;
    }

    int done = 0;
    for (int i = 0; i < n; ++i) {
        // A change that came too late for its place sounds at the block's start.
        double offset = (static_cast<double>(due[i].at_ms) - block_start_ms_) * rate / 1000.0;
        int at = std::clamp(static_cast<int>(std::lround(offset)), done, count);
        synth_.render(out + done, at - done);
        done = at;
        synth_.set_frequency(due[i].hz);
    }
    synth_.render(out + done, count - done);
}

}  // namespace hosts
