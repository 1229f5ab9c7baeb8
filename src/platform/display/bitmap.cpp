/*
 * Draws a picture at its own size and takes hits anywhere in its rectangle, on transparent pixels
 * too; without data it draws nothing and is never hit.
 */
#include "platform/display/bitmap.h"

#include "platform/render/painter.h"

namespace platform {

Bitmap::Bitmap(std::shared_ptr<const BitmapData> data) : data_(std::move(data)) {}

void Bitmap::paint(Painter& painter) const {
    if (data_) painter.drawPicture(data_, rectOf(data_->size()), rectOf(data_->size()));
}

bool Bitmap::covers(Vec2 point) const {
    return data_ && rectOf(data_->size()).contains(point);
}

}  // namespace platform
