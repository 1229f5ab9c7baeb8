/*
 * Builds, chains and inverts affine maps.
 */
#include "platform/transform.h"

#include <cmath>

namespace platform {

Transform Transform::between(Rect from, Rect to) {
    const double scaleX = to.width / from.width;
    const double scaleY = to.height / from.height;
    // With x 10 and width 20 laid over x 100 and width 40, the scale is 2 and the shift 100 - 10 *
    // 2 = 80, so 10 goes to 100 and 30 to 140.
    return {scaleX, 0, 0, scaleY, to.x - from.x * scaleX, to.y - from.y * scaleY};
}

Transform Transform::operator*(const Transform& inner) const {
    const Vec2 origin = (*this)({inner.tx, inner.ty});
    return {.a = a * inner.a + c * inner.b,
            .b = b * inner.a + d * inner.b,
            .c = a * inner.c + c * inner.d,
            .d = b * inner.c + d * inner.d,
            .tx = origin.x,
            .ty = origin.y};
}

std::optional<Transform> Transform::inverse() const {
    const double determinant = a * d - b * c;
    // Also refuses NaN, infinite and subnormal determinants.
    if (!std::isnormal(determinant) || !std::isfinite(tx + ty)) return std::nullopt;
    const Transform linear{d / determinant, -b / determinant, -c / determinant, a / determinant};
    return linear * Transform{.tx = -tx, .ty = -ty};
}

}  // namespace platform
