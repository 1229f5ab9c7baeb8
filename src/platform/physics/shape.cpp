/*
 * Builds a rectangle's four corners around the origin and returns changed copies of them. Each
 * change works on the corners as they are, so moving and then turning differs from turning and
 * then moving.
 */
#include "platform/physics/shape.h"

#include "platform/physics/vector.h"

namespace platform::physics {
namespace {

Polygon mapped(Polygon polygon, const auto& map) {
    for (Vec2& corner : polygon.corners) corner = map(corner);
    return polygon;
}

}  // namespace

Polygon Polygon::box(double width, double height) {
    // A box of 40 by 20 runs from (-20, -10) to (20, 10).
    const double x = width / 2;
    const double y = height / 2;
    return {{{{-x, -y}, {x, -y}, {x, y}, {-x, y}}}};
}

Polygon Polygon::movedBy(Vec2 offset) const {
    return mapped(*this, [=](Vec2 corner) { return sum(corner, offset); });
}

Polygon Polygon::turnedBy(double radians) const {
    return mapped(*this, [=](Vec2 corner) { return turned(corner, radians); });
}

Polygon Polygon::scaledBy(double x, double y) const {
    return mapped(*this, [=](Vec2 corner) { return Vec2{corner.x * x, corner.y * y}; });
}

}  // namespace platform::physics
