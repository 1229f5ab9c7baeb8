#include "core/utils/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace core {
namespace {

constexpr double INFINITE = std::numeric_limits<double>::infinity();
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr std::string_view INFINITY_TEXT = "Infinity";
constexpr std::uint32_t DECIMAL = 10;
constexpr std::uint32_t HEXADECIMAL = 16;

// Outside this range a number is written with an exponent.
constexpr int LEAST_PLAIN_EXPONENT = -6;
constexpr int GREATEST_PLAIN_EXPONENT = 20;

/// A positive number as d.ddd x 10^exponent.
struct Scientific {
    std::string digits;
    int exponent = 0;
};

Scientific shortestDigits(double value) {
    std::array<char, sizeof "1.7976931348623157e+308"> buffer{};
    char* end =
        std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::scientific).ptr;
    char* mark = std::find(buffer.begin(), end, 'e');
    std::string digits(buffer.begin(), mark);
    std::erase(digits, '.');
    return {digits, parseInt({mark + 1, end})};
}

/// `digits` with a decimal point after the first `whole` of them, unless nothing would follow it.
std::string withPoint(std::string digits, int whole) {
    if (whole <= 0) return "0." + std::string(-whole, '0') + digits;
    if (std::ssize(digits) > whole) return digits.insert(whole, 1, '.');
    digits.resize(whole, '0');
    return digits;
}

std::string magnitudeToText(double value) {
    if (std::isinf(value)) return std::string(INFINITY_TEXT);
    const auto [digits, exponent] = shortestDigits(value);
    if (exponent >= LEAST_PLAIN_EXPONENT && exponent <= GREATEST_PLAIN_EXPONENT) {
        return withPoint(digits, exponent + 1);
    }
    return withPoint(digits, 1) + (exponent < 0 ? "e" : "e+") + std::to_string(exponent);
}

/// Takes white space and a sign off the front of `text`, and tells whether the sign was a minus.
bool takeSign(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

/// `HEXADECIMAL` for a character that is no digit.
std::uint32_t digitValue(char character) {
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'a' && character <= 'f') return character - 'a' + DECIMAL;
    if (character >= 'A' && character <= 'F') return character - 'A' + DECIMAL;
    return HEXADECIMAL;
}

/// Which way a number lies that no double can hold.
bool isHuge(std::string_view number) {
    const auto mark = std::min(number.find_first_of("eE"), number.size());
    const auto point = std::min(number.find('.'), mark);
    const double places =
        static_cast<double>(point) - static_cast<double>(number.find_first_not_of("0."));
    return places + (mark < number.size() ? parseFloat(number.substr(mark + 1)) : 0) > 0;
}

double parseMagnitude(std::string_view text) {
    if (text.starts_with(INFINITY_TEXT)) return INFINITE;
    // The standard parser would also take "inf", "nan" and a second sign.
    if (text.empty() || (text[0] != '.' && digitValue(text[0]) >= DECIMAL)) return NOT_A_NUMBER;
    double value = NOT_A_NUMBER;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error == std::errc::result_out_of_range) return isHuge({text.begin(), end}) ? INFINITE : 0;
    return value;
}

}  // namespace

std::string numberToText(double value) {
    if (std::isnan(value)) return "NaN";
    const std::string sign = value < 0 ? "-" : "";
    return sign + magnitudeToText(std::abs(value));
}

double parseFloat(std::string_view text) {
    const bool negative = takeSign(text);
    return negative ? -parseMagnitude(text) : parseMagnitude(text);
}

std::int32_t parseInt(std::string_view text) {
    const bool negative = takeSign(text);
    const std::uint32_t magnitude = text.starts_with("0x") || text.starts_with("0X")
                                        ? parseDigits(text.substr(2), HEXADECIMAL)
                                        : parseDigits(text, DECIMAL);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::uint32_t parseDigits(std::string_view text, std::uint32_t radix) {
    std::uint32_t value = 0;
    for (const char character : text) {
        const std::uint32_t digit = digitValue(character);
        if (digit >= radix) break;
        value = value * radix + digit;
    }
    return value;
}

std::string padWithZeros(std::string text, int length) {
    if (std::ssize(text) < length) text.insert(0, length - text.size(), '0');
    return text;
}

}  // namespace core
