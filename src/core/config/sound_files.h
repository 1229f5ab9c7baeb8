#pragma once

#include <string>

#include "core/types/object.h"
#include "platform/audio/audio.h"

namespace core {

/// A module's sounds by name. The names are keys only: no file is read.
struct SoundFiles {
    Object<std::string, platform::Sound> sound;       ///< effects
    Object<std::string, platform::Sound> background;  ///< music
};

}  // namespace core
