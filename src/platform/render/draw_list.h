#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/display/bitmap_data.h"
#include "platform/display/display_object.h"
#include "platform/transform.h"

namespace platform {

/// The corners of a convex polygon, in order.
using Outline = std::vector<Vec2>;

/// A piece of the screen, filled from a picture or, without one, with a colour. Masks are already
/// cut out of its outline, so they cost no batch and may be turned by any angle.
struct Patch {
    Outline outline;
    std::shared_ptr<const BitmapData> picture;
    unsigned revision = 0;
    Rect region;
    Transform screenToPicture;
    std::uint32_t color = 0;  ///< RGB
    double alpha = 1;
    BlendMode blendMode = BlendMode::Normal;

    bool operator==(const Patch&) const = default;
};

/// Patches that a GPU can draw in one call.
using Batch = std::span<const Patch>;

/// All that a frame shows, from the bottom up. Equal lists give equal pictures.
struct DrawList {
    Size screen;
    std::vector<Patch> patches;

    bool operator==(const DrawList&) const = default;
    std::vector<Batch> batches() const;
};

}  // namespace platform
