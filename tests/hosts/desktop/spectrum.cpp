/*
 * Turns samples into power per frequency bin by windowing them, running an in-place radix-2 FFT
 * and taking squared magnitudes.
 */
#include "spectrum.h"

#include <cmath>

namespace desktop_test {

namespace {

void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Puts the values in bit-reversed order, which the butterflies below need. j counts upwards
    // from the top bit: with n = 8, i = 1 pairs with j = 4. Testing i < j swaps each pair once.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        double angle = -2 * M_PI / static_cast<double>(len);
        std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (size_t k = 0; k < len / 2; ++k) {
                std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

}  // namespace

std::vector<double> power_spectrum(const std::vector<float>& samples) {
    const size_t n = samples.size();
    std::vector<std::complex<double>> a(n);
    for (size_t i = 0; i < n; ++i) {
        double x = 2 * M_PI * static_cast<double>(i) / static_cast<double>(n);
        double window =
            0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x);
        a[i] = samples[i] * window;
    }
    fft(a);
    std::vector<double> power(n / 2);
    // Real input gives a mirrored upper half, so the first n / 2 bins are enough.
    for (size_t k = 0; k < n / 2; ++k) power[k] = std::norm(a[k]);
    return power;
}

}  // namespace desktop_test
