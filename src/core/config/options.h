#pragma once

#include <string>

namespace core {

/// What a module tells the framework about itself.
struct Options {
    /// The design window, in pixels.
    int WINDOW_WIDTH = 0;
    int WINDOW_HEIGHT = 0;
    /// Ticks per second.
    int FRAME_RADE = 30;
    /// Pause while the app is not active.
    bool FOCUS_PAUSE = true;
    /// Stretch the design window over the stage instead of fitting and centring it.
    bool STRETCHABLE = false;
    std::string DEFAULT_FONT = "Arial";
    /// The name of the local store that `DataUtils` opens.
    std::string DIR_SHARED = {};

    /// The length of a tick, in whole milliseconds and in seconds.
    int FRAME_DELAY = 1000 / FRAME_RADE;
    double IFPS = 1.0 / FRAME_RADE;
};

}  // namespace core
