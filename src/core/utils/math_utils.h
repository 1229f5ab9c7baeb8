#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

#include "core/types/point.h"
#include "core/utils/numbers.h"

namespace platform {
class Random;
}

/// Angles (in degrees), clamps, interpolation, random picks and conversions.
namespace core::MathUtils {

inline constexpr double DEG2RAD = std::numbers::pi / 180;
inline constexpr double RAD2DEG = 180 / std::numbers::pi;
/// Half of pi.
inline constexpr double PI2 = std::numbers::pi / 2;
inline constexpr double EPSILON = 0.000001;
inline constexpr int FLOAT_MAX = (1 << 28) - 1;
/// The underscore keeps it clear of the C library's macro.
inline constexpr int INT_MAX_ = std::numeric_limits<int>::max();

/// The angle brought into [-limit, limit] by whole turns of twice the limit.
double roundAngle(double angle, double limit);
/// The direction of (x1, y1) less that of (x2, y2), in [-180, 180].
double getAngle(double x1, double y1, double x2, double y2);
/// `from` turned toward `to` by the fraction `t` of the shorter way.
double lerpAngle(double from, double to, double t);
/// `from` turned toward `to` by at most `step`, the shorter way.
double rotateAngle(double from, double to, double step);

/// The floor of the smaller; 0 when either is NaN.
inline int min(double a, double b) {
    return toInt32(std::floor(lesser(a, b)));
}
/// The floor of the larger; 0 when either is NaN.
inline int max(double a, double b) {
    return toInt32(std::floor(greater(a, b)));
}
/// A `high` below `low` counts as `low`. NaN when any of the three is NaN.
inline double clamp(double value, double low, double high) {
    return lesser(greater(value, low), greater(low, high));
}
inline int clampInt(double value, double low, double high) {
    return min(max(value, low), max(low, high));
}
inline double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
/// `current` moved toward `target` by `step`, without passing it.
double transform(double current, double target, double step);

inline double dot2(double x1, double y1, double x2, double y2) {
    return x1 * x2 + y1 * y2;
}
inline double getLengthVec(double x, double y) {
    return Point{x, y}.length();
}
inline double getLength(double x1, double y1, double x2, double y2) {
    return getLengthVec(x2 - x1, y2 - y1);
}

/// Whether both are negative, both positive or both zero.
bool compareSigns(double a, double b);
/// -1 for zero.
inline int getSign(double value) {
    return value > 0 ? 1 : -1;
}
/// Rounded to `digits` decimals, at most 9.
double fixedFloat(double value, int digits);
bool isMultiple(int a, int b);

/// The choice from a to b - 1 that a fraction in [0, 1) stands for. It is rounded, so the two ends
/// get half the share of each choice between them.
int pick(int a, int b, double fraction);
/// By the rule of `pick`; `a` when a >= b.
int getRandom(platform::Random& random, int a, int b);
double getRandomFloat(platform::Random& random, double a, double b);
/// By the rule of `pick`; nothing for an empty list.
template <std::ranges::random_access_range List>
std::optional<std::ranges::range_value_t<List>> getRandomArray(platform::Random& random,
                                                               const List& list) {
    if (std::empty(list)) return std::nullopt;
    return list[getRandom(random, 0, static_cast<int>(std::size(list)))];
}

inline int StrToInt(std::string_view text) {
    return parseInt(text);
}
inline double StrToFloat(std::string_view text) {
    return parseFloat(text);
}
inline std::string IntToStr(int value) {
    return std::to_string(value);
}
inline std::string FloatToStr(double value) {
    return numberToText(value);
}
inline double IntToFloat(int value) {
    return value;
}
inline int FloatToInt(double value) {
    return toInt32(value);
}
inline bool StrToBool(std::string_view text) {
    return text == "true";
}
inline std::string BoolToStr(bool flag) {
    return flag ? "true" : "false";
}

/// The point at `t` on the cardinal spline's segment from `p1` to `p2`.
Point getPointSpline(Point p0, Point p1, Point p2, Point p3, double t, double tension);
/// The foot of the perpendicular from `p`, if it lies on the segment from `a` to `b`. None when `p`
/// is `a` or the segment has no length.
std::optional<Point> getPointInInterval(Point p, Point a, Point b);
/// p2 + p3 (p3 . (p1 - p2)), or `p1` when it equals `p2`.
Point getPointInLine(Point p1, Point p2, Point p3);

}  // namespace core::MathUtils
