#pragma once

#include <algorithm>

#include "core/types/point.h"
#include "platform/display/display_object.h"

namespace core {

/// Where a design window lies on a stage: fitted and centred, or stretched over it.
struct Letterbox {
    static Letterbox fit(platform::Size design, platform::Size stage, bool stretchable) {
        const double width = std::max(stage.width, 1);
        const double height = std::max(stage.height, 1);
        const Point stretch(width / design.width, height / design.height);
        const double uniform = std::min(stretch.x, stretch.y);
        const Point scale = stretchable ? stretch : Point(uniform, uniform);
        const Point share(scale.x / stretch.x, scale.y / stretch.y);
        return {{width * (1 - share.x) / 2, height * (1 - share.y) / 2}, scale, share};
    }

    /// Places the object that holds the design window, in a space of `unit`s to the stage pixel.
    void place(platform::DisplayObject& window, Point unit = {1, 1}) const {
        window.set_x(position.x * unit.x);
        window.set_y(position.y * unit.y);
        window.set_scaleX(scale.x * unit.x);
        window.set_scaleY(scale.y * unit.y);
    }

    Point position;     ///< of the window's corner, in stage pixels
    Point scale{1, 1};  ///< stage pixels to a design pixel
    Point share;        ///< of the stage that the window covers, on each axis
};

}  // namespace core
