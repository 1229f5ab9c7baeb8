#pragma once

#include <functional>
#include <utility>

#include "core/display/clip.h"

namespace game {

/// Plays a clip, and calls back on its last frame. It is for the callback to stop or remove it.
inline void playToEnd(core::Clip& clip, std::function<void()> atEnd) {
    clip.setFrameCallback(clip.get_totalFrames() - 1, std::move(atEnd));
    clip.play();
}

}  // namespace game
