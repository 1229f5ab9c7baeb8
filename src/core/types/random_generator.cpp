#include "core/types/random_generator.h"

#include <cstdlib>

#include "core/utils/math_utils.h"

namespace core {
namespace {

constexpr std::uint32_t MULTIPLIER = 16807;
constexpr std::int32_t MODULUS = MathUtils::INT_MAX_;

}  // namespace

RandomGenerator::RandomGenerator(std::uint32_t start)
    : seed(static_cast<std::int32_t>(start == 0 ? 1 : start)) {}

std::int32_t RandomGenerator::nextInt() {
    // Some states lead into 0, which the step alone never leaves: it counts as 1, as at the start.
    if (seed == 0) seed = 1;
    const auto wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(seed) * MULTIPLIER);
    seed = std::abs(wrapped % MODULUS);
    return seed;
}

double RandomGenerator::nextFloat() {
    return static_cast<double>(nextInt()) / MODULUS;
}

double RandomGenerator::getRangeFloat(double a, double b) {
    return a >= b ? a : MathUtils::lerp(a, b, nextFloat());
}

int RandomGenerator::getRange(int a, int b) {
    return a >= b ? a : MathUtils::pick(a, b, nextFloat());
}

}  // namespace core
