/*
 * Works out turns between angles, roundings, random picks, and points on lines and curves. The
 * functions for turning rest on `roundAngle`: it brings a difference of angles into half a turn
 * either way, so its sign tells the shorter way round. The random functions draw one fraction and
 * map it onto their range.
 */
#include "core/utils/math_utils.h"

#include <cstdint>

#include "platform/random.h"

namespace core::MathUtils {
namespace {

constexpr double HALF_TURN = 180;

double dot(Point a, Point b) {
    return dot2(a.x, a.y, b.x, b.y);
}

/// `origin` plus `factor` times `direction`.
Point along(Point origin, Point direction, double factor) {
    direction.multiply(factor);
    return origin.add(direction);
}

double distance(Point a, Point b) {
    return a.subtract(b).length();
}

}  // namespace

double roundAngle(double angle, double limit) {
    const double turn = 2 * limit;
    // With a limit of 180, 270 loses one turn of 360 and gives -90.
    if (angle > limit) return angle - turn * std::floor((angle + limit) / turn);
    if (angle < -limit) return angle + turn * std::floor((limit - angle) / turn);
    return angle;
}

double getAngle(double x1, double y1, double x2, double y2) {
    return roundAngle((std::atan2(y1, x1) - std::atan2(y2, x2)) * RAD2DEG, HALF_TURN);
}

double lerpAngle(double from, double to, double t) {
    // From 350 to 10 with t = 0.5 the difference is 340, which rounds to -20, so the step is 10
    // and the result 0.
    return rotateAngle(from, to, std::abs(roundAngle(from - to, HALF_TURN) * t));
}

double rotateAngle(double from, double to, double step) {
    const double excess = roundAngle(from - to, HALF_TURN);
    // Returns `to` as given, not brought into range. It also keeps a difference of zero from
    // `getSign`, which would call it negative.
    if (std::abs(excess) <= step) return to;
    return roundAngle(from - getSign(excess) * step, HALF_TURN);
}

double transform(double current, double target, double step) {
    if (std::abs(target - current) < step) return target;
    return target >= current ? current + step : current - step;
}

bool compareSigns(double a, double b) {
    return (a < 0 && b < 0) || (a > 0 && b > 0) || (a == 0 && b == 0);
}

double fixedFloat(double value, int digits) {
    constexpr int MOST_DIGITS = std::numeric_limits<std::int32_t>::digits10;
    // For 1.256 and 2 digits the scale is 100: 125.6 rounds to 126, giving 1.26.
    const double scale = std::pow(10, std::clamp(digits, 0, MOST_DIGITS));
    return toInt32(roundHalfUp(value * scale)) / scale;
}

bool isMultiple(int a, int b) {
    // Widened, since the lowest int divided by -1 overflows, which makes the remainder undefined
    // too.
    return b != 0 && std::int64_t{a} % b == 0;
}

int pick(int a, int b, double fraction) {
    // The difference is taken in doubles, as b - a could overflow an int. For 0 and 4 the fraction
    // is scaled by 3, so 0.5 gives 1.5 and then 2.
    return toInt32(a + roundHalfUp((IntToFloat(b) - a - 1) * fraction));
}

int getRandom(platform::Random& random, int a, int b) {
    // An empty range returns before `next`, so it uses up no random number.
    return a >= b ? a : pick(a, b, random.next());
}

double getRandomFloat(platform::Random& random, double a, double b) {
    return a >= b ? a : lerp(a, b, random.next());
}

Point getPointSpline(Point p0, Point p1, Point p2, Point p3, double t, double tension) {
    const auto hermite = [&](double Point::*axis) {
        const double m1 = tension * (p2.*axis - p0.*axis);
        const double m2 = tension * (p3.*axis - p1.*axis);
        const double span = p2.*axis - p1.*axis;
        // A cubic with slopes m1 and m2 at its ends: t = 0 leaves p1, and at t = 1 the slopes
        // cancel and leave p1 + span, which is p2.
        return p1.*axis + t * (m1 + t * (3 * span - 2 * m1 - m2 + t * (m1 + m2 - 2 * span)));
    };
    return {hermite(&Point::x), hermite(&Point::y)};
}

std::optional<Point> getPointInInterval(Point p, Point a, Point b) {
    constexpr double STEPS_PER_UNIT = 1000;
    // With p on a, or a on b, a direction is NaN, and so is the foot: no point.
    Point direction = b.subtract(a);
    direction.normalize();
    Point toP = p.subtract(a);
    toP.normalize();
    const Point foot = along(a, direction, dot(direction, toP) * distance(p, a));
    // A foot between a and b makes the two distances add up to the whole; rounding to thousandths
    // absorbs small errors. On a segment from 0 to 10, a foot at 12 gives 14000 against 10000.
    const double viaFoot = roundHalfUp(STEPS_PER_UNIT * (distance(foot, a) + distance(foot, b)));
    if (viaFoot != roundHalfUp(STEPS_PER_UNIT * distance(a, b))) return std::nullopt;
    return foot;
}

Point getPointInLine(Point p1, Point p2, Point p3) {
    // `p3` is a direction, and the result is the foot of the perpendicular from `p1` only when its
    // length is 1.
    return p1 == p2 ? p1 : along(p2, p3, dot(p3, p1.subtract(p2)));
}

}  // namespace core::MathUtils
