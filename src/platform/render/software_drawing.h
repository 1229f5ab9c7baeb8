#pragma once

#include <cstdint>
#include <span>

#include "platform/render/draw_list.h"

namespace platform {

/// Draws a frame without a GPU, into RGB pixels whose alpha bytes then mean nothing.
void drawInSoftware(const DrawList& list, std::span<std::uint32_t> pixels, Size size);

}  // namespace platform
