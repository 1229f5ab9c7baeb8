#pragma once

/// What the scene is laid out and timed for.
namespace game::Options {

inline constexpr int WINDOW_WIDTH = 960;
inline constexpr int WINDOW_HEIGHT = 640;
/// Ticks per second.
inline constexpr int FRAME_RADE = 30;

}  // namespace game::Options
