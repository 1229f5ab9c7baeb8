#pragma once

#include "platform/signal.h"

namespace platform {

class Painter;

/// Where the runtime meets the renderers that modules have started.
struct Gpu {
    bool isAvailable = false;
    /// The beginning of a frame, at which renderers that wait to start are told how it went.
    Signal<> starting;
    Signal<Painter&> drawing;
    Signal<> lost;
};

}  // namespace platform
