#pragma once

#include "audio.h"

namespace synth {

/// Added to whatever feeds back: a dying signal otherwise ends in subnormal numbers, which are
/// slow.
inline constexpr double NOISE_FLOOR = 1e-30;

/// A gentle low-pass filter, 6 dB to the octave.
class Softener {
public:
    explicit Softener(double cutoff) : keep_(std::exp(-TURN * cutoff * SAMPLE_TIME)) {}

    double pass(double input) { return state_ = input + keep_ * (state_ - input) + NOISE_FLOOR; }
    /// How many samples late the low frequencies come out.
    double lag() const { return keep_ / (1 - keep_); }

private:
    double keep_;
    double state_ = 0;
};

/// A resonant two-pole filter. It is of the state-variable kind, and may be retuned at any sample.
class Filter {
public:
    /// `band` has a gain of 1 at the filter's frequency.
    struct Output {
        double low;
        double band;
        double high;
    };
    static constexpr double FLAT = std::numbers::sqrt2 / 2;

    explicit Filter(double frequency = 1000, double q = FLAT) { tune(frequency, q); }

    void tune(double frequency, double q);
    Output pass(double input);

private:
    double warp_ = 0;
    double damping_ = 0;
    double scale_ = 0;
    double band_state_ = 0;
    double low_state_ = 0;
};

/// Remembers the last `longest` samples written, and reads between them.
class DelayLine {
public:
    explicit DelayLine(std::size_t longest);

    void write(double sample) { samples_[next_++ & mask_] = sample + NOISE_FLOOR; }
    /// A delay of 1 is the latest sample written.
    double read(std::size_t delay) const { return samples_[(next_ - delay) & mask_]; }
    /// Cubic, since straight lines would dull a string at every round trip. `delay` is 2 or more.
    double readBetween(double delay) const;

private:
    Signal samples_;
    std::size_t mask_;
    std::size_t next_ = 0;
};

}  // namespace synth
