#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/display/loader.h"
#include "platform/geometry.h"

namespace platform {

struct WindowConfig {
    std::string title;
    /// A PNG file, or nothing.
    Bytes icon;
    /// The atlas files of the first screen, which are decoded while the window opens.
    std::vector<Bytes> firstPictures;
    /// Those of later screens, which are decoded once the first is drawn.
    std::vector<Bytes> laterPictures;
    /// Without one, a device is full screen and a window takes most of the desktop's height.
    std::optional<Size> size;
    bool device = false;
    bool software = false;
    /// Sends the debug log to stderr.
    bool verbose = false;
    std::filesystem::path dataDir;
};

/// Opens a window, puts the app's entry object on its stage, and returns when the window is closed
/// or the program is told to end. Throws `std::runtime_error` when there is no display.
void runInWindow(const WindowConfig& config, const ModuleBytes& app);

}  // namespace platform
