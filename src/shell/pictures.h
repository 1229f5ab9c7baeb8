#pragma once

#include <memory>

#include "platform/display/bitmap.h"

namespace shell {

/// Shows an embedded picture file with its middle at the origin of whatever it is added to.
std::shared_ptr<platform::Bitmap> centredPicture(platform::Bytes file);

}  // namespace shell
