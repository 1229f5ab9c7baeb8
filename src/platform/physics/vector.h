#pragma once

#include <cmath>

#include "platform/geometry.h"

namespace platform::physics {

inline Vec2 sum(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}

/// The vector that leads from one point to another.
inline Vec2 between(Vec2 from, Vec2 to) {
    return {to.x - from.x, to.y - from.y};
}

inline Vec2 scaled(Vec2 vector, double factor) {
    return {vector.x * factor, vector.y * factor};
}

inline double length(Vec2 vector) {
    return std::hypot(vector.x, vector.y);
}

/// Turned clockwise on the screen, where y grows downwards.
inline Vec2 turned(Vec2 vector, double radians) {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

/// False for the zero vector and for one that is not finite.
inline bool hasDirection(Vec2 vector) {
    return std::isnormal(length(vector));
}

/// The same direction at length 1, or the zero vector where there is no direction.
inline Vec2 unit(Vec2 vector) {
    return hasDirection(vector) ? scaled(vector, 1 / length(vector)) : Vec2{};
}

}  // namespace platform::physics
