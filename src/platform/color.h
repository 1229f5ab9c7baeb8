/*
 * Splits packed ARGB values into channels, packs them again, and scales the colour channels by
 * alpha for pixels that are stored premultiplied.
 */
#pragma once

#include <cstdint>

namespace platform {

inline constexpr std::uint32_t OPAQUE_BLACK = 0xff000000;
/// Behind everything on the stage, and in the window's margins.
inline constexpr std::uint32_t BACKGROUND_COLOR = 0xff2b1a14;

/// The channels of an ARGB value.
struct Color {
    static constexpr unsigned FULL = 255;

    std::uint8_t alpha = 0;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    static constexpr Color of(std::uint32_t argb) {
        // Each cast keeps the lowest eight bits: 0xff2b1a14 shifted by 16 is 0xff2b, which leaves
        // red 0x2b.
        return {static_cast<std::uint8_t>(argb >> 24), static_cast<std::uint8_t>(argb >> 16),
                static_cast<std::uint8_t>(argb >> 8), static_cast<std::uint8_t>(argb)};
    }

    constexpr std::uint32_t argb() const {
        // Widened first, because a byte is promoted to a signed int, too small for 255 << 24.
        return std::uint32_t{alpha} << 24 | std::uint32_t{red} << 16 | std::uint32_t{green} << 8 |
               blue;
    }

    constexpr Color premultiplied() const {
        const auto dim = [this](unsigned channel) {
            // Adding half of 255 rounds to the nearest: 201 at alpha 128 is 100.9 and gives 101.
            return static_cast<std::uint8_t>((channel * alpha + FULL / 2) / FULL);
        };
        return {alpha, dim(red), dim(green), dim(blue)};
    }
};

}  // namespace platform
