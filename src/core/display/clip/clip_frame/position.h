#pragma once

#include "core/display/clip.h"

namespace core {

/// One key of a timeline item: where its child stands, in the parent's space.
struct Position {
    void setParams(Clip& clip) const {
        clip.set_x(x);
        clip.set_y(y);
        clip.set_rotation(rotation);
        clip.set_scaleX(scale_x);
        clip.set_scaleY(scale_y);
        clip.set_alpha(alpha);
    }

    double x = 0;
    double y = 0;
    double rotation = 0;  ///< degrees
    double scale_x = 1;
    double scale_y = 1;
    double alpha = 1;
    int depth = 0;  ///< a greater depth is drawn above
};

}  // namespace core
