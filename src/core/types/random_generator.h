#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>

namespace core {

/// A repeatable sequence of pseudo-random numbers. Its picks follow `MathUtils::pick`.
class RandomGenerator {
public:
    /// The state, which is also the last value given.
    std::int32_t seed;

    /// 0 counts as 1, since a state of 0 would never change.
    explicit RandomGenerator(std::uint32_t start);

    /// From 0 to 2^31 - 2. A 0 is followed by what a start of 1 gives.
    std::int32_t nextInt();
    /// In [0, 1).
    double nextFloat();
    /// `a` when a >= b.
    double getRangeFloat(double a, double b);
    /// From a to b - 1; `a` when a >= b.
    int getRange(int a, int b);

    template <std::ranges::random_access_range List>
    std::optional<std::ranges::range_value_t<List>> getRandomArray(const List& list) {
        if (std::empty(list)) return std::nullopt;
        return list[getRange(0, static_cast<int>(std::size(list)))];
    }
};

}  // namespace core
