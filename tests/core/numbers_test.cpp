/*
 * Pins the number conversions at their edges: wrapping doubles to 32 bits, rounding halves,
 * writing doubles as text and reading numbers from the front of a text. The text table is checked
 * in both directions, since what numberToText writes has to be read back by parseFloat as the same
 * value.
 */
#include "core/utils/numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace core {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

template <class From, class To>
using Cases = std::initializer_list<std::pair<From, To>>;

TEST(Numbers, IntegersTruncateAndWrap) {
    // The fraction is cut off first, then the value is taken modulo 2^32 into the signed range:
    // 4294967301.7 becomes 4294967301, and less 4294967296 that is 5. 1e300 is a multiple of 2^32
    // and so gives 0, as do infinity and NaN.
    for (const auto& [value, expected] : Cases<double, int>{{-2.9, -2},
                                                            {2147483648.0, -2147483648},
                                                            {-2147483649.0, 2147483647},
                                                            {4294967301.7, 5},
                                                            {1e300, 0},
                                                            {-INF, 0},
                                                            {NOT_A_NUMBER, 0}}) {
        EXPECT_EQ(toInt32(value), expected) << value;
    }
}

TEST(Numbers, HalvesRoundUp) {
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    // This is the largest double below 0.5. Adding 0.5 to it rounds to 1 in double arithmetic, so
    // a plain floor(value + 0.5) would give 1 here.
    EXPECT_EQ(roundHalfUp(std::nextafter(0.5, 0.0)), 0);
}

TEST(Numbers, TextIsTheShortestThatReadsBack) {
    for (const auto& [value, text] :
         Cases<double, std::string>{{-0.0, "0"},
                                    {0.26, "0.26"},
                                    {-1500, "-1500"},
                                    {12.5, "12.5"},
                                    {0.1 + 0.2, "0.30000000000000004"},
                                    {1e-6, "0.000001"},
                                    {1.5e-7, "1.5e-7"},
                                    {1e20, "100000000000000000000"},
                                    {1e21, "1e+21"},
                                    {-1.7976931348623157e308, "-1.7976931348623157e+308"},
                                    {-INF, "-Infinity"}}) {
        EXPECT_EQ(numberToText(value), text);
        EXPECT_EQ(parseFloat(text), value);
    }
    // NaN stands outside the table because it is not equal to itself, so the comparison after
    // reading back would fail.
    EXPECT_EQ(numberToText(NOT_A_NUMBER), "NaN");
}

TEST(Numbers, FloatsAreReadFromTheFront) {
    for (const auto& [text, value] : Cases<std::string, double>{
             {" \t+.5px", 0.5}, {"1,5", 1}, {"2e", 2}, {"1e999", INF}, {"1e-999", 0}}) {
        EXPECT_EQ(parseFloat(text), value) << text;
    }
    // With no digits at the front the result is NaN, and "inf" is no exception although the table
    // above reads "-Infinity" back.
    for (const char* text : {"", "-", ".", "--1", "inf", "x1"}) {
        EXPECT_TRUE(std::isnan(parseFloat(text))) << text;
    }
}

TEST(Numbers, IntegersAreReadFromTheFront) {
    // Reading stops at the first character that does not fit, and leading zeros do not mean octal.
    // "4294967297" is 2^32 + 1 and wraps to 1. Text without digits gives 0, where parseFloat gives
    // NaN.
    for (const auto& [text, value] : Cases<std::string, int>{{"  0012ab", 12},
                                                             {"-0x1F", -31},
                                                             {"+7.9", 7},
                                                             {"4294967297", 1},
                                                             {"-2147483648", -2147483648},
                                                             {"0x", 0},
                                                             {"", 0}}) {
        EXPECT_EQ(parseInt(text), value) << text;
    }
}

}  // namespace
}  // namespace core
