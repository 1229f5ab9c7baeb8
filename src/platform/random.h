#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// The uniform random source. The same seed gives the same numbers with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// A number in [0, 1).
    double next() { return static_cast<double>(engine_() >> SPARE_BITS) * SMALLEST_STEP; }

private:
    static constexpr int SPARE_BITS = 11;  // a double holds 53 of the engine's 64
    static constexpr double SMALLEST_STEP = 0x1p-53;

    std::mt19937_64 engine_;
};

}  // namespace platform
