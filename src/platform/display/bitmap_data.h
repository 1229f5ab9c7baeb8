#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/bytes.h"
#include "platform/geometry.h"

namespace platform {

/// A picture in memory, as premultiplied ARGB.
class BitmapData {
public:
    /// `fill` is straight ARGB; without `transparent` its alpha counts as opaque.
    BitmapData(int width, int height, bool transparent, std::uint32_t fill);
    /// A picture file that stays in memory, decoded only when its pixels are first needed: a screen
    /// does not wait for atlases that it does not show. It is blank unless it has the given size.
    BitmapData(Size size, Bytes file) : size_(size), undecoded_(file) {}

    int width() const { return size_.width; }
    int height() const { return size_.height; }
    Size size() const { return size_; }
    /// The file that is still to be decoded; empty when there is none.
    Bytes undecodedFile() const { return undecoded_.value_or(Bytes()); }
    /// 0 outside the picture.
    std::uint32_t pixel(int x, int y) const;
    /// Copies the rectangle of `source` at (x, y) that is as large as this bitmap, without
    /// blending.
    void copyPixels(const BitmapData& source, int x, int y);

    /// Row by row from the top, with no gaps.
    std::span<const std::uint32_t> pixels() const;
    /// The pixels, for writing. Ask anew for each change, so that the screen follows.
    std::span<std::uint32_t> edit();
    /// Differs after every change.
    unsigned revision() const { return revision_; }

private:
    Size size_;
    mutable std::optional<Bytes> undecoded_;
    mutable std::vector<std::uint32_t> pixels_;
    unsigned revision_ = 0;
};

/// Decodes a PNG or JPEG file. Null when it is damaged or more than 2048 px a side.
std::shared_ptr<BitmapData> decodePicture(Bytes file);

}  // namespace platform
