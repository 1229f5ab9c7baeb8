/*
 * Maps a box through a matrix, tests two boxes for overlap and prints a box. The overlap test
 * takes the axes apart: two boxes meet when their x ranges meet and their y ranges meet too.
 */
#include "core/types/rectangle.h"

#include <array>

#include "core/types/point.h"
#include "core/utils/numbers.h"

namespace core {
namespace {

struct Range {
    double low;
    double high;

    bool holds(double value) const { return value >= low && value <= high; }
    bool holdsAnEndOf(Range other) const { return holds(other.low) || holds(other.high); }
};

bool meet(Range a, Range b) {
    // Both ways are asked, since a range inside the other holds neither of its ends: for 2..3 and
    // 0..9, only 0..9 holds an end.
    return a.holdsAnEndOf(b) || b.holdsAnEndOf(a);
}

}  // namespace

void Rectangle::multiply(const Matrix2D& matrix) {
    if (matrix.unchanged) return;
    // All four corners are mapped, since after a turn any of them can be the outermost.
    std::array<Point, 4> corners{{{min_x, min_y}, {max_x, min_y}, {min_x, max_y}, {max_x, max_y}}};
    for (Point& corner : corners) corner.multiplyMatrix2D(matrix);
    const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
    setMinMax(left.x, right.x, top.y, bottom.y);
}

bool Rectangle::collisionRectangle(const Rectangle& other) const {
    return meet({min_x, max_x}, {other.min_x, other.max_x}) &&
           meet({min_y, max_y}, {other.min_y, other.max_y});
}

std::string Rectangle::toString() const {
    return "{ x= " + numberToText(x) + ", y= " + numberToText(y) + ", w= " + numberToText(width) +
           ", h= " + numberToText(height) + " }";
}

}  // namespace core
