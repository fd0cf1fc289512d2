// A windowed power spectrum, for looking at what the synthesizer makes.
#pragma once

#include <complex>
#include <vector>

namespace desktop_test {

// Power per bin (bin k is k * rate / samples.size() hertz) of the samples under
// a Blackman-Harris window; samples.size() must be a power of two.
std::vector<double> power_spectrum(const std::vector<float>& samples);

}  // namespace desktop_test
