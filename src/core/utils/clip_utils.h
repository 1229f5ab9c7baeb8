#pragma once

#include "core/display/clip.h"
#include "core/utils/math_utils.h"

namespace core::ClipUtils {

/// The distance between two positions, each taken in its own parent's space.
inline double getLength(const Clip& a, const Clip& b) {
    return MathUtils::getLength(a.x, a.y, b.x, b.y);
}

/// Stops the clip at the fraction `t` of its timeline.
inline void progress(Clip& clip, double t) {
    const int lastFrame = clip.get_totalFrames() - 1;
    clip.gotoAndStop(toInt32(roundHalfUp(lastFrame * MathUtils::clamp(t, 0, 1))));
}

}  // namespace core::ClipUtils
