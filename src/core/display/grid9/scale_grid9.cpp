/*
 * Lays out nine pieces so that scaling the frame stretches its middle and leaves the corners
 * alone. The frame's bounds are taken once in construct(). After that, joining the root or
 * changing either scale runs updateLayout, which cancels the scale on the children and places them
 * within those bounds.
 */
#include "core/display/grid9/scale_grid9.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

enum Column { LEFT, CENTRE, RIGHT, COLUMNS };
enum Row { BOTTOM, MIDDLE, TOP, ROWS };

constexpr int PIECES = static_cast<int>(ROWS) * COLUMNS;
constexpr double LEAST_STRETCH = 1;

}  // namespace

void ScaleGrid9::construct() {
    Node::construct();
    // Measured before any layout, because moving the pieces later would change get_rect().
    base_rect = get_rect();
}

void ScaleGrid9::addToRoot(Event& event) {
    Node::addToRoot(event);
    updateLayout();
}

double ScaleGrid9::set_scaleX(double value) {
    // The base stores the scale first, since updateLayout reads it.
    Node::set_scaleX(value);
    updateLayout();
    return scaleX;
}

double ScaleGrid9::set_scaleY(double value) {
    Node::set_scaleY(value);
    updateLayout();
    return scaleY;
}

void ScaleGrid9::updateLayout() {
    if (!root || get_numChildren() != PIECES || scaleX == 0 || scaleY == 0) return;
    for (const auto& child : children) {
        // A frame at scale 2 gives its pieces 0.5, so they show at 1. This must precede the
        // measuring below.
        child->set_scaleX(1 / scaleX);
        child->set_scaleY(1 / scaleY);
    }

    const auto piece = [this](int row, int column) { return getChildAt(row * COLUMNS + column); };
    const double top = piece(TOP, LEFT)->get_height();
    const double bottom = piece(BOTTOM, CENTRE)->get_height();
    const double sides = piece(MIDDLE, LEFT)->get_width() + piece(MIDDLE, RIGHT)->get_width();
    // With a base width of 100 and side pieces 5 wide, the columns start at 0, 5 and 95, and the
    // centre is 90 wide.
    const std::array<double, COLUMNS> columnX = {0, piece(TOP, LEFT)->get_width(),
                                                 base_rect.width - piece(TOP, RIGHT)->get_width()};
    const std::array<double, ROWS> rowY = {base_rect.height - bottom, top, 0};

    for (int i = 0; i < PIECES; ++i) {
        const int row = i / COLUMNS;
        const int column = i % COLUMNS;
        Clip& child = *getChildAt(i);
        child.set_x(base_rect.x + columnX[column]);
        child.set_y(base_rect.y + rowY[row]);
        if (row == MIDDLE)
            child.set_height(std::max(base_rect.height - top - bottom, LEAST_STRETCH));
        // Borders wider than the base would leave a negative width, so the stretch stops at
        // LEAST_STRETCH.
        if (column == CENTRE) child.set_width(std::max(base_rect.width - sides, LEAST_STRETCH));
    }
}

}  // namespace core
