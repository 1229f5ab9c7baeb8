#pragma once

#include <optional>

#include "platform/geometry.h"

namespace platform {

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;
    bool operator==(const Transform&) const = default;

    /// The map that lays `from` exactly over `to`.
    static Transform between(Rect from, Rect to);

    Vec2 operator()(Vec2 point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const;
    /// None when the map flattens the plane or is not finite.
    std::optional<Transform> inverse() const;
};

}  // namespace platform
