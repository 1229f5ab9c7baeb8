#include "core/config/image_files.h"

namespace core {

BitmapClass embeddedBitmap(platform::Bytes file) {
    return [file](int width, int height, bool transparent, std::uint32_t fill) {
        auto picture = platform::decodePicture(file);
        return picture ? picture
                       : std::make_shared<platform::BitmapData>(width, height, transparent, fill);
    };
}

}  // namespace core
