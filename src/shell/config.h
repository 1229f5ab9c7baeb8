#pragma once

#include <string>

#include "platform/bytes.h"
#include "platform/display/loader.h"

namespace shell {

/// The shell's constants, and what it is handed when the app is put together.
struct Config {
    static constexpr const char* GAME_NAME = "brindleDuel";
    static constexpr int DEFAULT_LEVEL = 25;
    static constexpr int LEVELS_LOSS = 2;

    platform::ModuleBytes LauncherBytes;
    platform::ModuleBytes GameBytes;
    /// The start screen's picture file.
    platform::Bytes LauncherImage = {};
    /// The advert's unit identifier; empty for no adverts.
    std::string AD_ID = {};
};

}  // namespace shell
