// Speaker changes on their way from the program to the sound device. The
// program posts each change stamped with the host clock; the device callback
// asks for a block of samples and gets the changes placed at the samples their
// times fall on. The block the callback fills stands for the time just before
// the callback ran (a margin plus the block's own length), so every change of
// that time has already been posted and notes keep the program's durations.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "hosts/desktop/square_synth.h"

namespace hosts {

class ToneSchedule {
   public:
    explicit ToneSchedule(int sample_rate, double margin_ms = 3.0);

    // From any thread: the speaker sounds hz hertz (0 = silent) from at_ms on.
    void post(uint64_t at_ms, uint32_t hz);

    // The device callback: count samples, the callback running at now_ms on the
    // host clock. The block's place in time follows now_ms smoothly, so jitter
    // in the callback times does not stretch or squeeze notes. The first block
    // (of a device, after restart()) stands for the time just before its call.
    void fill(float* out, int count, double now_ms);

    // For a device opened anew, at sample_rate hertz: its first block is placed
    // afresh, by its own callback's time, not after the blocks of the device
    // before it. What is posted and not yet played stays. No fill() may run
    // meanwhile; the wave must have died away (quiet()), else it stops short.
    void restart(int sample_rate);

    // Nothing waits to be played and the wave has died away: the device may
    // stop. From any thread (it waits for a fill() under way to end).
    bool quiet();

    // The host time the first sample of the last filled block stands for.
    double block_start_ms() const { return block_start_ms_; }

   private:
    struct Change {
        uint64_t at_ms;
        uint32_t hz;
    };
    static constexpr int capacity = 1024;  // changes in flight; the oldest give way

    std::mutex mutex_;  // held by post(), quiet() and all of fill()
    std::array<Change, capacity> changes_{};
    int head_ = 0, count_ = 0;

    // Only the callback (and restart(), between devices) touches these.
    SquareSynth synth_;
    double margin_ms_;
    bool started_ = false;
    double block_start_ms_ = 0;
    double next_start_ms_ = 0;
};

}  // namespace hosts
