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
    if (width <= 0) this->width = get_image()->width();
    if (height <= 0) this->height = get_image()->height();
}

ClipCache::Bitmap ClipCache::get_image() const {
    return image ? image : registry_.getBitmapData(image_index);
}

platform::Rect ClipCache::rect() const {
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
            static_cast<double>(height)};
}

}  // namespace core
