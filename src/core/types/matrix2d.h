#pragma once

#include <string>

namespace core {

/// A 2D affine matrix: x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy. Its flags let products
/// skip work; whoever writes the numbers directly calls `text_unchanged` afterwards.
struct Matrix2D {
    double m11 = 1;
    double m12 = 0;
    double m21 = 0;
    double m22 = 1;
    double dx = 0;
    double dy = 0;

    bool translate_unchanged = true;
    bool rotation_unchanged = true;
    /// The matrix is the identity.
    bool unchanged = true;
    /// At least one half of the matrix is that of the identity. `set_unchanged` clears it.
    bool changed = true;

    Matrix2D() = default;
    Matrix2D(double m11, double m12, double m21, double m22, double dx = 0, double dy = 0)
        : m11(m11), m12(m12), m21(m21), m22(m22), dx(dx), dy(dy) {
        text_unchanged();
    }

    bool operator==(const Matrix2D& other) const {
        return m11 == other.m11 && m12 == other.m12 && m21 == other.m21 && m22 == other.m22 &&
               dx == other.dx && dy == other.dy;
    }

    /// Recomputes the flags from the numbers.
    void text_unchanged() {
        translate_unchanged = dx == 0 && dy == 0;
        rotation_unchanged = m11 == 1 && m12 == 0 && m21 == 0 && m22 == 1;
        unchanged = translate_unchanged && rotation_unchanged;
        changed = translate_unchanged || rotation_unchanged;
    }
    /// Becomes the identity.
    void set_unchanged() {
        *this = {};
        changed = false;
    }
    /// Becomes a pure translation.
    void set_transform(double x, double y) { *this = {1, 0, 0, 1, x, y}; }
    void setTranslate(double x, double y) { *this = {m11, m12, m21, m22, x, y}; }
    /// Replaces the linear part.
    void setScale(double sx, double sy) { *this = {sx, 0, 0, sy, dx, dy}; }
    /// Turns the linear part further.
    void setRotation(double degrees);

    /// The linear part becomes A B.
    void multiplyRotation(double a11, double a12, double a21, double a22, double b11, double b12,
                          double b21, double b22) {
        m11 = a11 * b11 + a21 * b12;
        m12 = a12 * b11 + a22 * b12;
        m21 = a11 * b21 + a21 * b22;
        m22 = a12 * b21 + a22 * b22;
        text_unchanged();
    }
    /// Becomes A B, which maps by B first.
    void multiply(double a11, double a12, double a21, double a22, double adx, double ady,
                  double b11, double b12, double b21, double b22, double bdx, double bdy) {
        dx = a11 * bdx + a21 * bdy + adx;
        dy = a12 * bdx + a22 * bdy + ady;
        multiplyRotation(a11, a12, a21, a22, b11, b12, b21, b22);
    }
    /// Becomes a b. Either may be this matrix itself.
    void multiplyMatrixes(const Matrix2D& a, const Matrix2D& b);
    void multiplyMatrix(const Matrix2D& other) {
        if (!other.unchanged) multiplyMatrixes(*this, other);
    }

    void copy(const Matrix2D& other) {
        *this = other;
        text_unchanged();
    }
    /// Becomes a b, where `a` is a pure translation.
    void copy_rotation_transform(const Matrix2D& a, const Matrix2D& b) {
        *this = {b.m11, b.m12, b.m21, b.m22, a.dx + b.dx, a.dy + b.dy};
    }

    /// The identity when there is no inverse.
    [[nodiscard]] Matrix2D invert() const;
    double determinant() const { return m11 * m22 - m21 * m12; }
    double getMaxScale() const;
    std::string toString() const;
};

}  // namespace core
