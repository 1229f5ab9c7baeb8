/*
 * Turns, clamps, measures and prints points, with rotation left to `Matrix2D`.
 */
#include "core/types/point.h"

#include "core/types/rectangle.h"
#include "core/utils/math_utils.h"

namespace core {

void Point::setRotation(double degrees) {
    Matrix2D turn;
    turn.setRotation(degrees);
    multiplyMatrix2D(turn);
}

void Point::setAngle(double degrees, double length) {
    // 90 degrees with a length of 2 gives (0, 2) up to rounding.
    const double radians = degrees * MathUtils::DEG2RAD;
    *this = {std::cos(radians) * length, std::sin(radians) * length};
}

void Point::clamp(const Rectangle& bounds) {
    x = MathUtils::clamp(x, bounds.min_x, bounds.max_x);
    y = MathUtils::clamp(y, bounds.min_y, bounds.max_y);
}

double Point::getAngle() const {
    // Lies between -180 and 180, so a direction set as 270 reads back as -90.
    return std::atan2(y, x) * MathUtils::RAD2DEG;
}

std::string Point::toString() const {
    return "{ x= " + numberToText(x) + ", y= " + numberToText(y) + " }";
}

}  // namespace core
