#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

// The framework's numeric conventions. Every function is defined for every input, and none depends
// on the locale.
namespace core {

/// Truncated toward zero and wrapped modulo 2^32. NaN and the infinities give 0.
inline std::int32_t toInt32(double value) {
    constexpr double WRAP = 0x1p32;
    if (std::abs(value) < WRAP / 2) return static_cast<std::int32_t>(value);
    if (!std::isfinite(value)) return 0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, WRAP)));
}

/// The smaller of the two, or NaN when either is NaN, whichever side it stands on.
inline double lesser(double a, double b) {
    return a < b || std::isnan(a) ? a : b;
}
/// The larger of the two, or NaN when either is NaN, whichever side it stands on.
inline double greater(double a, double b) {
    return a > b || std::isnan(a) ? a : b;
}

/// The nearest whole number, halves going toward positive infinity: -2.5 gives -2.
inline double roundHalfUp(double value) {
    // Not floor(value + 0.5): that sum rounds the largest double below a half up to 1.
    const double whole = std::floor(value);
    return value - whole >= 0.5 ? whole + 1 : whole;
}

/// The shortest decimal text that reads back as `value`: "0.1", "25", "1e+21", "NaN", "-Infinity".
std::string numberToText(double value);

/// The decimal number that `text` starts with, after any white space. NaN when there is none.
double parseFloat(std::string_view text);

/// The whole number that `text` starts with, after any white space: decimal, or hexadecimal after
/// "0x". Wraps like `toInt32`, and is 0 when there are no digits.
std::int32_t parseInt(std::string_view text);

/// The value of the digits in base `radix` (at most 16) that `text` starts with, modulo 2^32.
std::uint32_t parseDigits(std::string_view text, std::uint32_t radix);

/// `text` with zeros in front until it has `length` characters.
std::string padWithZeros(std::string text, int length);

}  // namespace core
