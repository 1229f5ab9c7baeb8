/*
 * Copies a square of pixels around a point out of a fresh screenshot, row by row, for tests to
 * compare.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/headless/headless_device.h"

namespace driver {

using Pixels = std::vector<std::uint32_t>;

/// The square of the screen about a spot.
inline Pixels pixelsAbout(platform::HeadlessDevice& device, platform::Vec2 spot, int radius = 20) {
    const platform::BitmapData screen = device.screenshot();
    Pixels pixels;
    // Both ranges are half-open: radius 20 gives 40 x 40 pixels, with the spot at index 820.
    for (int y = -radius; y < radius; ++y) {
        for (int x = -radius; x < radius; ++x) {
            pixels.push_back(
                screen.pixel(static_cast<int>(spot.x) + x, static_cast<int>(spot.y) + y));
        }
    }
    return pixels;
}

}  // namespace driver
