#pragma once

#include <cmath>

namespace game::Structure {

/// A coordinate part of the way from one key to another. Keys lie on twentieths of a pixel.
inline double slide(double from, double to, double done) {
    constexpr double STEPS_PER_PIXEL = 20;
    return std::round(std::lerp(from, to, done) * STEPS_PER_PIXEL) / STEPS_PER_PIXEL;
}

}  // namespace game::Structure
