#pragma once

#include "core/display/scene_builder.h"
#include "launcher/config/images.h"

// The shorthand of the scene descriptions.
namespace launcher::Structure {

using core::Clip;
using core::Position;
using core::SceneBuilder;

inline Position scaled(double x, double y, double scaleX, double scaleY) {
    return {.x = x, .y = y, .scale_x = scaleX, .scale_y = scaleY};
}

inline Position scaled(double x, double y, double scale) {
    return scaled(x, y, scale, scale);
}

/// The round shadow that lies under a control.
inline SceneBuilder::Item disc(SceneBuilder& scene, Image image = IMAGE_DISC) {
    return scene.picture(image, Clip::BLEND_MODE_MULTIPLY);
}

/// A timeline whose frame n shows image `first` + n.
inline void imagePerFrame(Clip& clip, Image first, int count) {
    SceneBuilder scene(clip);
    for (int frame = 0; frame < count; ++frame) scene.picture(first + frame).at({}, {frame});
}

}  // namespace launcher::Structure
