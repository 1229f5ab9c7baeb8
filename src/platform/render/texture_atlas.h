#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/bitmap_data.h"
#include "platform/display/display_object.h"

namespace platform {

/// One texture with named regions. It keeps its bitmap, to recover from a lost device.
class TextureAtlas {
public:
    explicit TextureAtlas(std::shared_ptr<const BitmapData> bitmap);

    void addRegion(const std::string& name, Rect region);
    std::optional<Rect> region(const std::string& name) const;
};

/// Shows one region of an atlas, with its top-left corner at the origin.
class Image : public DisplayObject {
public:
    Image(std::shared_ptr<const TextureAtlas> atlas, Rect region);
    Rect region() const;
};

}  // namespace platform
