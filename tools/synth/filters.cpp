/*
 * Holds the per-sample arithmetic of the resonant filter and the delay line. A filter's tune()
 * works out the coefficients and leaves the state alone, so pass() carries on smoothly after a
 * change.
 */
#include "filters.h"

#include <algorithm>
#include <bit>

namespace synth {

void Filter::tune(double frequency, double q) {
    constexpr double HIGHEST = 0.47 * SAMPLE_RATE;
    // The tangent grows without bound towards half the sample rate, hence the cap.
    warp_ = std::tan(std::numbers::pi * std::min(frequency, HIGHEST) * SAMPLE_TIME);
    damping_ = 1 / q;
    scale_ = 1 / (1 + warp_ * (warp_ + damping_));
}

Filter::Output Filter::pass(double input) {
    const double high =
        (input + NOISE_FLOOR - (damping_ + warp_) * band_state_ - low_state_) * scale_;
    const double band = warp_ * high + band_state_;
    const double low = warp_ * band + low_state_;
    band_state_ = band + warp_ * high;
    low_state_ = low + warp_ * band;
    return {low, band * damping_, high};
}

// Three spare samples cover the reads around a fractional delay, and a power of two lets a mask
// wrap the index: 100 becomes 128 with mask 127.
DelayLine::DelayLine(std::size_t longest)
    : samples_(std::bit_ceil(longest + 3)), mask_(samples_.size() - 1) {}

// Fits a cubic through four neighbours: a delay of 2.25 reads 1, 2, 3 and 4. At a whole delay it
// returns that very sample.
double DelayLine::readBetween(double delay) const {
    const auto whole = static_cast<std::size_t>(delay);
    const double x = delay - static_cast<double>(whole);
    const double outer = (read(whole + 2) * (x + 1) - read(whole - 1) * (x - 2)) * x * (x - 1) / 6;
    const double inner = (read(whole) * (x - 1) - read(whole + 1) * x) * (x + 1) * (x - 2) / 2;
    return outer + inner;
}

}  // namespace synth
