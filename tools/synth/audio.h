#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace synth {

inline constexpr int SAMPLE_RATE = 44100;
inline constexpr double SAMPLE_TIME = 1.0 / SAMPLE_RATE;
inline constexpr double TURN = 2 * std::numbers::pi;
inline constexpr double CENTS_PER_OCTAVE = 1200;
inline constexpr double SILENCE = 1e-9;

/// One channel of samples; full scale is 1.
using Signal = std::vector<double>;

/// Two channels of the same length.
struct Stereo {
    explicit Stereo(std::size_t length) : left(length), right(length) {}
    std::size_t size() const { return left.size(); }

    Signal left;
    Signal right;
};

inline std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

inline double toSeconds(std::size_t samples) {
    return static_cast<double>(samples) * SAMPLE_TIME;
}

inline double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

inline double fromCents(double cents) {
    return std::exp2(cents / CENTS_PER_OCTAVE);
}

/// What is left after `time` of a sound that loses 60 dB in `decay` seconds.
inline double decayed(double time, double decay) {
    constexpr double SIXTY_DECIBELS = 3 * std::numbers::ln10;
    return std::exp(-SIXTY_DECIBELS * time / decay);
}

/// Rises from 0 at x <= 0 to 1 at x >= 1 without a corner, so that fades do not click.
inline double ease(double x) {
    if (x <= 0) return 0;
    return x >= 1 ? 1 : x * x * (3 - 2 * x);
}

inline double peakOf(const Signal& signal) {
    double peak = 0;
    for (const double sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

inline void amplify(Signal& signal, double gain) {
    for (double& sample : signal) sample *= gain;
}

}  // namespace synth
