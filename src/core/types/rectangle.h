#pragma once

#include <algorithm>
#include <string>

#include "core/types/matrix2d.h"

namespace core {

/// An axis-aligned box, held both as corner and size and as bounds. Change it only through its
/// methods, which keep the two in step. Its size may be negative, and its edges count as inside.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double min_x = 0;
    double min_y = 0;
    double max_x = 0;
    double max_y = 0;

    constexpr Rectangle() = default;
    constexpr Rectangle(double left, double top, double w, double h) {
        setRectangle(left, top, w, h);
    }
    bool operator==(const Rectangle&) const = default;

    constexpr void setRectangle(double left, double top, double w, double h) {
        x = min_x = left;
        y = min_y = top;
        width = w;
        height = h;
        max_x = left + w;
        max_y = top + h;
    }
    constexpr void setMinMax(double left, double right, double top, double bottom) {
        x = min_x = left;
        y = min_y = top;
        max_x = right;
        max_y = bottom;
        width = right - left;
        height = bottom - top;
    }
    void copy(const Rectangle& other) { *this = other; }
    [[nodiscard]] Rectangle clone() const { return {x, y, width, height}; }

    /// Becomes the box around its own mapped corners.
    void multiply(const Matrix2D& matrix);
    /// Becomes the union.
    void addRect(const Rectangle& other) {
        setMinMax(std::min(min_x, other.min_x), std::max(max_x, other.max_x),
                  std::min(min_y, other.min_y), std::max(max_y, other.max_y));
    }
    /// Becomes the intersection, whose size is negative when there is none.
    void clamp(double left, double right, double top, double bottom) {
        setMinMax(std::max(min_x, left), std::min(max_x, right), std::max(min_y, top),
                  std::min(max_y, bottom));
    }

    bool collisionPoint(double px, double py) const {
        return !(px < min_x || py < min_y || px > max_x || py > max_y);
    }
    bool collisionRectangle(const Rectangle& other) const;
    double area() const { return width * height; }
    std::string toString() const;
};

}  // namespace core
