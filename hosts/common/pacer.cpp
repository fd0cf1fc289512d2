/*
 * Converts between host and machine time through one offset, which the wait calls refresh before
 * use and moment_ms only reads.
 */
#include "hosts/common/pacer.h"

#include <algorithm>

namespace hosts {

void Pacer::drop_lag(double host_ms, uint64_t at_ms) {
    const double at = static_cast<double>(at_ms);
    // At host 1000 and machine 600 with nothing dropped yet, the offset becomes 400, so real_ms
    // then gives 600.
    if (real_ms(host_ms) > at + max_lag_ms) dropped_ms_ = host_ms - at;
}

void Pacer::begin_wait(double host_ms, uint64_t start_ms) {
    drop_lag(host_ms, start_ms);
}

double Pacer::left_ms(double host_ms, uint64_t end_ms) {
    drop_lag(host_ms, end_ms);
    const double real = real_ms(host_ms), end = static_cast<double>(end_ms);
    return real + lead_ms_ >= end ? 0 : end - real;
}

double Pacer::moment_ms(double host_ms, uint64_t machine_ms) const {
    return std::max(host_ms, static_cast<double>(machine_ms) + dropped_ms_);
}

}  // namespace hosts
