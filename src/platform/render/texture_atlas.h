#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/display/bitmap_data.h"
#include "platform/display/display_object.h"

namespace platform {

/// One texture with named regions. It keeps its bitmap, to recover from a lost device.
class TextureAtlas {
public:
    explicit TextureAtlas(std::shared_ptr<const BitmapData> bitmap);

    void addRegion(const std::string& name, Rect region);
    std::optional<Rect> region(const std::string& name) const;
    const std::shared_ptr<const BitmapData>& bitmap() const { return bitmap_; }

private:
    std::shared_ptr<const BitmapData> bitmap_;
    std::unordered_map<std::string, Rect> regions_;
};

/// Shows one region of an atlas, with its top-left corner at the origin.
class Image : public DisplayObject {
public:
    Image(std::shared_ptr<const TextureAtlas> atlas, Rect region);
    Rect region() const { return region_; }

    void paint(Painter& painter) const override;

protected:
    bool covers(Vec2 point) const override;

private:
    std::shared_ptr<const TextureAtlas> atlas_;
    Rect region_;
};

}  // namespace platform
