#include "hosts/desktop/square_synth.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hosts {

namespace {

constexpr int half_width = SquareSynth::delay_samples;  // the step's reach, in samples
constexpr int points_per_sample = 64;
constexpr int table_points = 2 * half_width * points_per_sample + 1;
constexpr double cutoff = 0.43;  // cycles per sample (20.6 kHz at 48 kHz)
constexpr double kaiser_beta = 7.5;
constexpr double pi = 3.14159265358979323846;

double bessel_i0(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 40; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

// A low-pass impulse: sinc at the cutoff under a Kaiser window, t in samples.
double impulse(double t) {
    double x = 2 * cutoff * t;
    double sinc = x == 0 ? 1 : std::sin(pi * x) / (pi * x);
    double r = t / half_width;
    double window =
        bessel_i0(kaiser_beta * std::sqrt(std::max(0.0, 1 - r * r))) / bessel_i0(kaiser_beta);
    return 2 * cutoff * sinc * window;
}

// The band-limited unit step: the running integral of the impulse from
// -half_width to t, at points_per_sample points per sample, ending at exactly 1.
const std::vector<float>& step_table() {
    static const std::vector<float> table = [] {
        constexpr int sub = 16;
        std::vector<double> integral(table_points, 0.0);
        double sum = 0;
        for (int i = 0; i + 1 < table_points; ++i) {
            for (int s = 0; s < sub; ++s) {
                double t = -half_width + (i + (s + 0.5) / sub) / points_per_sample;
                sum += impulse(t) / (points_per_sample * sub);
            }
            integral[i + 1] = sum;
        }
        std::vector<float> t(table_points);
        for (int i = 0; i < table_points; ++i) t[i] = static_cast<float>(integral[i] / sum);
        return t;
    }();
    return table;
}

// The band-limited step minus the hard step, t samples after the edge (|t| < half_width).
float step_residual(const std::vector<float>& table, double t) {
    double pos = (t + half_width) * points_per_sample;
    int i = std::clamp(static_cast<int>(pos), 0, table_points - 2);
    double f = pos - i;
    double smooth = table[i] + (table[i + 1] - table[i]) * f;
    return static_cast<float>(smooth - (t >= 0 ? 1.0 : 0.0));
}

}  // namespace

SquareSynth::SquareSynth(int sample_rate, float amplitude, double fade_ms)
    : rate_(sample_rate),
      amplitude_(amplitude),
      fade_step_(static_cast<float>(1.0 / std::max(1.0, fade_ms * sample_rate / 1000.0))),
      max_hz_(std::min(20000.0, 0.45 * sample_rate)) {
    step_table();  // build it now rather than inside the first sound
}

void SquareSynth::set_frequency(uint32_t hz) {
    if (hz == 0 || hz > max_hz_) {
        gain_target_ = 0;  // fade out at the frequency that sounds now
        return;
    }
    if (!running_) start();
    increment_ = static_cast<double>(hz) / rate_;
    gain_target_ = 1;
}

void SquareSynth::start() {
    // The wave starts high, as if it had stood high for ever: the samples still
    // waiting in the look-ahead get the high level, the fade-in does the rest.
    ring_.fill(0);
    for (int k = 1; k <= delay_samples; ++k) ring_[(generated_ - k) & ring_mask] = 1;
    phase_ = 0;
    gain_ = 0;
    running_ = true;
}

void SquareSynth::add_edge(double fraction, float height) {
    // The edge lies fraction (0..1] after the sample just made; its residual
    // reaches half_width samples to either side.
    const std::vector<float>& table = step_table();
    for (int k = 1 - half_width; k <= half_width; ++k) {
        ring_[(generated_ + k) & ring_mask] += height * step_residual(table, k - fraction);
    }
}

float SquareSynth::next_sample() {
    if (!running_) return 0.0f;
    ring_[generated_ & ring_mask] += phase_ < 0.5 ? 1.0f : -1.0f;
    unsigned out = (generated_ - delay_samples) & ring_mask;
    float value = ring_[out];
    ring_[out] = 0;

    if (gain_ < gain_target_)
        gain_ = std::min(gain_target_, gain_ + fade_step_);
    else if (gain_ > gain_target_)
        gain_ = std::max(gain_target_, gain_ - fade_step_);

    double next = phase_ + increment_;
    if (phase_ < 0.5 && next >= 0.5) {
        add_edge((0.5 - phase_) / increment_, -2.0f);
    } else if (next >= 1.0) {
        add_edge((1.0 - phase_) / increment_, 2.0f);
        next -= 1.0;
    }
    phase_ = next;
    ++generated_;

    if (gain_ == 0 && gain_target_ == 0) {
        running_ = false;
        return 0.0f;
    }
    return value * gain_ * amplitude_;
}

void SquareSynth::render(float* out, int count) {
    for (int i = 0; i < count; ++i) out[i] = next_sample();
}

}  // namespace hosts
