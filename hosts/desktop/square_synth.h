// The speaker's sound: a square wave whose edges are band-limited steps (so
// high tones do not alias into audible whistles), faded in and out over a
// couple of milliseconds so that switching the speaker on or off never clicks.
// Plain C++, no sound library: the audio callback drives it sample by sample.
#pragma once

#include <array>
#include <cstdint>

namespace hosts {

class SquareSynth {
   public:
    // Edges are placed with this many samples of look-ahead, so the output
    // lags the frequency changes by that much.
    static constexpr int delay_samples = 16;

    explicit SquareSynth(int sample_rate, float amplitude = 0.2f, double fade_ms = 2.0);

    // From the next sample on: a square wave of hz hertz, 0 = silent. Tones too
    // high to hear (or to represent at this sample rate) are silent too.
    void set_frequency(uint32_t hz);
    // Writes count samples in -1..1.
    void render(float* out, int count);

    int sample_rate() const { return rate_; }
    float amplitude() const { return amplitude_; }
    // Nothing is sounding and nothing is fading out: the output is exactly 0.
    bool silent() const { return !running_; }

   private:
    static constexpr int ring_size = 64;  // holds 2 * delay_samples + 1 samples
    static constexpr unsigned ring_mask = ring_size - 1;

    float next_sample();
    void add_edge(double fraction, float height);
    void start();

    int rate_;
    float amplitude_;
    float fade_step_;
    double max_hz_;

    bool running_ = false;  // the oscillator runs (sounding or fading out)
    double phase_ = 0;      // in cycles, 0..1; the level is high below 0.5
    double increment_ = 0;  // cycles per sample
    float gain_ = 0, gain_target_ = 0;
    std::array<float, ring_size> ring_{};  // the output still to come, by sample
    uint32_t generated_ = 0;               // index of the next sample the oscillator makes
};

}  // namespace hosts
