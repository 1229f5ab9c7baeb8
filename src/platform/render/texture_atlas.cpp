/*
 * Keeps named rectangles over one shared bitmap, and draws such a rectangle at its own size as a
 * display object.
 */
#include "platform/render/texture_atlas.h"

#include "platform/render/painter.h"

namespace platform {

TextureAtlas::TextureAtlas(std::shared_ptr<const BitmapData> bitmap) : bitmap_(std::move(bitmap)) {}

void TextureAtlas::addRegion(const std::string& name, Rect region) {
    // A name that is added again takes the later region.
    regions_[name] = region;
}

std::optional<Rect> TextureAtlas::region(const std::string& name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? std::nullopt : std::optional(found->second);
}

Image::Image(std::shared_ptr<const TextureAtlas> atlas, Rect region)
    : atlas_(std::move(atlas)), region_(region) {}

void Image::paint(Painter& painter) const {
    if (const auto& bitmap = atlas_->bitmap()) {
        painter.drawPicture(bitmap, region_, {0, 0, region_.width, region_.height});
    }
}

// The whole rectangle counts in the object's own space, so transparent pixels are hit too.
bool Image::covers(Vec2 point) const {
    return Rect{0, 0, region_.width, region_.height}.contains(point);
}

}  // namespace platform
