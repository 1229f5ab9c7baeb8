#pragma once

#include <array>
#include <cstdint>
#include <variant>

#include "platform/geometry.h"

namespace platform::physics {

struct Circle {
    double radius = 0;
    Vec2 centre;
};

/// A rectangle that has been moved, turned and scaled. Every step works about the body's origin.
struct Polygon {
    static Polygon box(double width, double height);
    Polygon movedBy(Vec2 offset) const;
    Polygon turnedBy(double radians) const;
    /// A negative factor mirrors it.
    Polygon scaledBy(double x, double y) const;

    std::array<Vec2, 4> corners;
};

/// A piece of a body, in the body's own frame.
using Shape = std::variant<Circle, Polygon>;

/// A pair bounces with the greater of its two elasticities, however slowly it meets.
struct Material {
    double elasticity = 0;
    double friction = 1;
    /// The mass of 1000 square pixels.
    double density = 1;
};

/// A body's groups, and the groups that it reacts to.
struct Filter {
    std::int32_t collisionGroup = 1;
    std::int32_t collisionMask = -1;
    std::int32_t sensorGroup = 1;
    std::int32_t sensorMask = -1;

    bool collidesWith(const Filter& other) const {
        return (collisionGroup & other.collisionMask) && (other.collisionGroup & collisionMask);
    }
    bool senses(const Filter& other) const {
        return (sensorGroup & other.sensorMask) && (other.sensorGroup & sensorMask);
    }
};

}  // namespace platform::physics
