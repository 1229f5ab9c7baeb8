#pragma once

#include <cmath>
#include <string>

#include "core/types/matrix2d.h"

namespace core {

struct Rectangle;

/// A 2D point or vector. Angles are in degrees, clockwise on the screen.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(double x, double y) : x(x), y(y) {}
    bool operator==(const Point&) const = default;

    [[nodiscard]] Point add(const Point& other) const { return addxy(other.x, other.y); }
    [[nodiscard]] Point addxy(double ax, double ay) const { return {x + ax, y + ay}; }
    [[nodiscard]] Point subtract(const Point& other) const { return {x - other.x, y - other.y}; }
    [[nodiscard]] Point clone() const { return *this; }

    void multiply(double factor) { *this = {x * factor, y * factor}; }
    void multiplyMatrix2D(const Matrix2D& m) {
        *this = {m.m11 * x + m.m21 * y + m.dx, m.m12 * x + m.m22 * y + m.dy};
    }
    /// Turns the point about the origin.
    void setRotation(double degrees);
    void setAngle(double degrees, double length = 1);
    /// The zero vector becomes NaN.
    void normalize() { *this = {x / length(), y / length()}; }
    void clamp(const Rectangle& bounds);

    double getAngle() const;
    double length() const { return std::sqrt(x * x + y * y); }
    std::string toString() const;
};

}  // namespace core
