/*
 * Fixes the size of an image region at construction, and finds its bitmap anew on each request
 * when the region has none of its own.
 */
#include "core/display/clip/clip_cache.h"

#include <utility>

#include "core/image_data.h"

namespace core {

ClipCache::ClipCache(ImageData& registry, Bitmap image, int image_index, int x, int y, int width,
                     int height)
    : image(std::move(image)),
      image_index(image_index),
      x(x),
      y(y),
      width(width),
      height(height),
      registry_(registry) {
    // The bitmap is looked up only if a side is missing: 64 by 0 keeps the 64 and takes the
    // bitmap's height.
    const Bitmap picture = width > 0 && height > 0 ? nullptr : get_image();
    if (width <= 0) this->width = picture ? picture->width() : 0;
    if (height <= 0) this->height = picture ? picture->height() : 0;
}

ClipCache::Bitmap ClipCache::get_image() const {
    return image ? image : registry_.getBitmapData(image_index);
}

platform::Rect ClipCache::rect() const {
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
            static_cast<double>(height)};
}

}  // namespace core
