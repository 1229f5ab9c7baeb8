#pragma once

#include "platform/geometry.h"

namespace bench {

/// Of every window that is measured.
constexpr platform::Size WINDOW{960, 640};

}  // namespace bench
