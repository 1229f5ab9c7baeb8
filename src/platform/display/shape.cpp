/*
 * Draws a shape with a single fill of its rectangle.
 */
#include "platform/display/shape.h"

#include "platform/render/painter.h"

namespace platform {

void Shape::paint(Painter& painter) const {
    painter.fill(rect_, color_);
}

}  // namespace platform
