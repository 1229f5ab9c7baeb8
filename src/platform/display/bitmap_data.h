#pragma once

#include <cstdint>
#include <memory>

#include "platform/bytes.h"

namespace platform {

/// A picture in memory, as premultiplied ARGB.
class BitmapData {
public:
    /// `fill` is straight ARGB; without `transparent` its alpha counts as opaque.
    BitmapData(int width, int height, bool transparent, std::uint32_t fill);

    int width() const;
    int height() const;
    std::uint32_t pixel(int x, int y) const;
    /// Copies the rectangle of `source` at (x, y) that is as large as this bitmap, without blending.
    void copyPixels(const BitmapData& source, int x, int y);
};

/// Decodes a PNG or JPEG file. Null when it is damaged or more than 2048 px a side.
std::shared_ptr<BitmapData> decodePicture(Bytes file);

}  // namespace platform
