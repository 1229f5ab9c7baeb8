/*
 * Decodes a picture and shifts it by half its size: 360 by 28 goes to -180, -14.
 */
#include "shell/pictures.h"

namespace shell {

std::shared_ptr<platform::Bitmap> centredPicture(platform::Bytes file) {
    auto bitmap = std::make_shared<platform::Bitmap>(platform::decodePicture(file));
    bitmap->set_x(-bitmap->data()->width() / 2.0);
    bitmap->set_y(-bitmap->data()->height() / 2.0);
    return bitmap;
}

}  // namespace shell
