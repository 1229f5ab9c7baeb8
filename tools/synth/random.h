#pragma once

#include <random>

namespace synth {

/// White noise that is the same on every machine, which the standard distributions are not.
class Random {
public:
    explicit Random(unsigned seed) : engine_(seed) {}

    /// Uniform in [-1, 1].
    double next() { return 2 * static_cast<double>(engine_()) / std::mt19937::max() - 1; }

private:
    std::mt19937 engine_;
};

}  // namespace synth
