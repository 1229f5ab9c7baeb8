#pragma once

#include <memory>

#include "platform/display/bitmap_data.h"
#include "platform/geometry.h"

namespace core {

class ImageData;

/// One image: a bitmap of its own, or a rectangle on the atlas `image_index`.
class ClipCache {
public:
    using Bitmap = std::shared_ptr<const platform::BitmapData>;

    /// The atlas of a region that has no picture, whatever atlases come.
    static constexpr int NO_ATLAS = -1;

    /// A width or height of 0 or less stands for the bitmap's, and for 0 where there is none.
    ClipCache(ImageData& registry, Bitmap image, int image_index, int x, int y, int width,
              int height);

    /// The image's own bitmap, or else its atlas.
    Bitmap get_image() const;
    platform::Rect rect() const;

    Bitmap image;
    int image_index;
    int x;
    int y;
    int width;
    int height;

private:
    ImageData& registry_;
};

}  // namespace core
