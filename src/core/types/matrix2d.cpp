/*
 * Rotates, multiplies, inverts and prints affine matrices, with the flags picking the cheapest
 * product that fits.
 */
#include "core/types/matrix2d.h"

#include <algorithm>
#include <cmath>

#include "core/utils/math_utils.h"

namespace core {

void Matrix2D::setRotation(double degrees) {
    if (degrees == 0) return;
    const double cos = std::cos(degrees * MathUtils::DEG2RAD);
    const double sin = std::sin(degrees * MathUtils::DEG2RAD);
    // The old linear part is the right-hand factor, so the turn applies after it; the translation
    // stays.
    multiplyRotation(cos, sin, -sin, cos, m11, m12, m21, m22);
}

void Matrix2D::multiplyMatrixes(const Matrix2D& a, const Matrix2D& b) {
    if (changed && a.unchanged && b.unchanged) {
        set_unchanged();
    } else if (b.unchanged) {
        copy(a);
    } else if (a.rotation_unchanged) {
        copy_rotation_transform(a, b);
    } else {
        // The numbers go by value, so `a` or `b` may be this matrix.
        multiply(a.m11, a.m12, a.m21, a.m22, a.dx, a.dy, b.m11, b.m12, b.m21, b.m22, b.dx, b.dy);
    }
}

Matrix2D Matrix2D::invert() const {
    const double d = determinant();
    if (d == 0) return {};
    Matrix2D inverse(m22 / d, -m12 / d, -m21 / d, m11 / d);
    // Undoes the translation in the inverse's own scale: a scale of 2 with dx = 10 gives 0.5 and
    // -5.
    inverse.setTranslate(-(inverse.m11 * dx + inverse.m21 * dy),
                         -(inverse.m12 * dx + inverse.m22 * dy));
    return inverse;
}

double Matrix2D::getMaxScale() const {
    return std::max(MathUtils::getLengthVec(m11, m21), MathUtils::getLengthVec(m12, m22));
}

std::string Matrix2D::toString() const {
    constexpr int DECIMALS = 2;
    const auto text = [](double n) { return numberToText(MathUtils::fixedFloat(n, DECIMALS)); };
    // Printed by rows of the formula, so m21 comes before m12.
    return "{" + text(m11) + ", " + text(m21) + ", " + text(m12) + ", " + text(m22) + " : " +
           text(dx) + ", " + text(dy) + "}";
}

}  // namespace core
