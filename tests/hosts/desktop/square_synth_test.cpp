#include "hosts/desktop/square_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "spectrum.h"

namespace {

constexpr int rate = 48000;

std::vector<float> render(hosts::SquareSynth& synth, int count) {
    std::vector<float> out(count);
    synth.render(out.data(), count);
    return out;
}

// A steady stretch of the tone, past its fade-in.
std::vector<float> steady_tone(uint32_t hz, int count) {
    hosts::SquareSynth synth(rate);
    synth.set_frequency(hz);
    render(synth, rate / 10);
    return render(synth, count);
}

// The square wave a plain sign of the phase gives, every edge on a sample.
std::vector<float> naive_square(uint32_t hz, int count, float amplitude) {
    std::vector<float> out(count);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        out[i] = phase < 0.5 ? amplitude : -amplitude;
        phase += static_cast<double>(hz) / rate;
        if (phase >= 1) phase -= 1;
    }
    return out;
}

// Power at the square wave's own harmonics (odd multiples below half the
// rate) and power anywhere else up to 20 kHz: what aliasing folded back.
struct Content {
    double harmonics = 0, aliases = 0;
};

Content content(const std::vector<float>& samples, uint32_t hz) {
    std::vector<double> power = desktop_test::power_spectrum(samples);
    const double bin_hz = static_cast<double>(rate) / samples.size();
    const int guard = 12;  // the window's main lobe and a little more
    std::vector<bool> harmonic(power.size(), false);
    for (uint32_t f = hz; f < rate / 2; f += 2 * hz) {
        int centre = static_cast<int>(std::lround(f / bin_hz));
        for (int k = centre - guard; k <= centre + guard; ++k)
            if (k >= 0 && k < static_cast<int>(power.size())) harmonic[k] = true;
    }
    Content c;
    for (size_t k = guard; k < power.size() && k * bin_hz < 20000; ++k)
        (harmonic[k] ? c.harmonics : c.aliases) += power[k];
    return c;
}

double max_jump(const std::vector<float>& s, size_t from, size_t to) {
    double jump = 0;
    for (size_t i = std::max<size_t>(from, 1); i < to && i < s.size(); ++i)
        jump = std::max(jump, std::fabs(static_cast<double>(s[i]) - s[i - 1]));
    return jump;
}

double rms(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

TEST(SquareSynth, HighTonesCarryFarLessAliasingThanANaiveSquare) {
    constexpr int n = 1 << 15;
    for (uint32_t hz : {440u, 3000u, 3100u, 7902u}) {
        SCOPED_TRACE(hz);
        Content synth = content(steady_tone(hz, n), hz);
        Content naive = content(naive_square(hz + 1, n, 0.2f), hz + 1);
        double synth_ratio = synth.aliases / synth.harmonics;
        double naive_ratio = naive.aliases / naive.harmonics;
        // 3000 Hz divides the rate, so a naive square's aliases land on its own
        // harmonics; it is compared at 3001 Hz, where they show.
        EXPECT_LT(synth_ratio, 1e-7) << "aliases " << 10 * std::log10(synth_ratio) << " dB";
        EXPECT_LT(synth_ratio, naive_ratio / 1000)
            << "naive " << 10 * std::log10(naive_ratio) << " dB, band-limited "
            << 10 * std::log10(synth_ratio) << " dB";
    }
}

TEST(SquareSynth, SteadyToneHasTheChosenLoudness) {
    hosts::SquareSynth synth(rate);
    std::vector<float> tone = steady_tone(440, rate / 10);
    // A square wave's RMS is its amplitude; the few harmonics cut off lower it a little.
    EXPECT_NEAR(rms(tone, 0, tone.size()), synth.amplitude(), 0.03 * synth.amplitude());
    float peak = *std::max_element(tone.begin(), tone.end());
    EXPECT_LT(peak, 1.2f * synth.amplitude());  // the ringing at the edges stays small
}

TEST(SquareSynth, StartAndStopDoNotClick) {
    // 100 Hz: an edge every 240 samples, so the fades (96 samples) fall between
    // edges and any jump there comes from switching alone.
    hosts::SquareSynth synth(rate);
    const double bound = synth.amplitude() / 40;  // a hard switch jumps by the amplitude

    std::vector<float> before = render(synth, 500);
    EXPECT_TRUE(std::all_of(before.begin(), before.end(), [](float v) { return v == 0.0f; }));

    synth.set_frequency(100);
    std::vector<float> start = render(synth, 200);
    EXPECT_LT(max_jump(start, 0, start.size()), bound);
    EXPECT_NEAR(start.back(), synth.amplitude(), 0.02 * synth.amplitude());

    render(synth, 4800 - 200 + 120);  // to a quarter period past an edge
    synth.set_frequency(0);
    std::vector<float> stop = render(synth, 200);
    EXPECT_LT(max_jump(stop, 0, stop.size()), bound);
    EXPECT_GT(std::fabs(stop.front()), 0.9 * synth.amplitude());  // it was sounding

    std::vector<float> after = render(synth, 2000);
    EXPECT_TRUE(synth.silent());
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](float v) { return v == 0.0f; }));
}

TEST(SquareSynth, ChangingTheNoteKeepsTheToneWithoutDip) {
    for (bool off_between : {false, true}) {
        SCOPED_TRACE(off_between);
        hosts::SquareSynth synth(rate);
        synth.set_frequency(440);
        render(synth, 4800);
        double level = rms(render(synth, 4800), 0, 4800);
        if (off_between) synth.set_frequency(0);  // speaker off and on in the same instant
        synth.set_frequency(660);
        std::vector<float> next = render(synth, 960);
        EXPECT_NEAR(rms(next, 0, next.size()), level, 0.05 * level);
    }
}

TEST(SquareSynth, InaudibleFrequenciesAreSilent) {
    for (uint32_t hz : {0u, 25000u, 65535u}) {
        hosts::SquareSynth synth(rate);
        synth.set_frequency(hz);
        std::vector<float> out = render(synth, 1000);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; })) << hz;
    }
}

}  // namespace
