#pragma once

#include "core/types/point.h"
#include "platform/physics/vector.h"

namespace game {

namespace physics = platform::physics;
using platform::Vec2;

/// The world and the root clip share their coordinates.
inline Vec2 toVec2(core::Point point) {
    return {point.x, point.y};
}
inline core::Point toPoint(Vec2 vector) {
    return {vector.x, vector.y};
}

}  // namespace game
