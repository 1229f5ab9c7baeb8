#pragma once

#include "core/config/image_files.h"
#include "core/config/sound_files.h"

namespace game {

/// One atlas, with the regions that assets/game/manifest.txt lists.
core::ImageFiles imageFiles();
core::SoundFiles soundFiles();

}  // namespace game
