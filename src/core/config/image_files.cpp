/*
 * Wraps a compiled-in picture file as a function that makes its bitmap, ignoring transparency and
 * fill.
 */
#include "core/config/image_files.h"

namespace core {

BitmapClass embeddedBitmap(platform::Bytes file) {
    return [file](int width, int height, bool /*transparent*/, std::uint32_t /*fill*/) {
        return std::make_shared<platform::BitmapData>(platform::Size{width, height}, file);
    };
}

}  // namespace core
