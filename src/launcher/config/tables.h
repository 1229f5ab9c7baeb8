#pragma once

#include <string_view>

#include "core/config/image_files.h"
#include "core/config/options.h"
#include "core/config/sound_files.h"

namespace launcher {

/// The start screen is designed upright, at this size.
inline constexpr int DESIGN_WIDTH = 640;
inline constexpr int DESIGN_HEIGHT = 960;

inline constexpr std::string_view SOUND_SHOW_DIALOG = "show_dialog.mp3";

/// Upright, until `BaseRoot` has seen the stage.
core::Options initialOptions();
core::ImageFiles imageFiles();
core::SoundFiles soundFiles();

}  // namespace launcher
