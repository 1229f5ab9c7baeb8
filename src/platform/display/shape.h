/*
 * Holds a coloured rectangle that serves both drawing and hit tests, so `set_rect` changes what is
 * seen and what can be hit together, while the colour stays as constructed.
 */
#pragma once

#include <cstdint>

#include "platform/display/display_object.h"

namespace platform {

/// A rectangle filled with one RGB colour.
class Shape : public DisplayObject {
public:
    Shape(Rect rect, std::uint32_t color) : rect_(rect), color_(color) {}

    Rect rect() const { return rect_; }
    void set_rect(Rect rect) { rect_ = rect; }

    void paint(Painter& painter) const override;

protected:
    bool covers(Vec2 point) const override { return rect_.contains(point); }

private:
    Rect rect_;
    std::uint32_t color_;
};

}  // namespace platform
