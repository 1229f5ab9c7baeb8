#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/display/clip/graphics.h"
#include "core/gpu/gpu_root.h"
#include "core/utils/math_utils.h"

namespace core {

/// Stands for one object of the GPU renderer, with the setters that a host display object has.
class GpuObject {
public:
    void set_x(double x) const { GpuRoot::setX(*item, x); }
    void set_y(double y) const { GpuRoot::setY(*item, y); }
    void set_scaleX(double scale) const { GpuRoot::setScaleX(*item, scale); }
    void set_scaleY(double scale) const { GpuRoot::setScaleY(*item, scale); }
    void set_rotation(double degrees) const {
        GpuRoot::setRotation(*item, degrees * MathUtils::DEG2RAD);
    }
    void set_alpha(double alpha) const { GpuRoot::setAlpha(*item, alpha); }
    void set_visible(bool visible) const { GpuRoot::setVisible(*item, visible); }
    void set_blendMode(std::string_view mode) const { GpuRoot::setBlendMode(*item, mode); }
    void set_maskRect(std::optional<platform::Rect> rect);

    const std::shared_ptr<platform::DisplayObject> item;
    std::optional<platform::Rect> maskRect;

protected:
    explicit GpuObject(std::shared_ptr<platform::DisplayObject> item) : item(std::move(item)) {}
};

class GpuImage final : public GpuObject {
public:
    GpuImage(GpuRoot& bridge, int index, const ClipCache& clip_cache);
};

/// A clip's container. Its first child is a placeholder, which child indexes do not count.
class GpuSprite final : public GpuObject {
public:
    GpuSprite() : GpuObject(GpuRoot::createSprite()) {}

    void addChild(GpuObject& child);
    void removeChild(GpuObject& child);
    void setChildIndex(GpuObject& child, int index);
    GpuObject* getChildAt(int index) const;

    /// In the renderer's order, the placeholder included. Their clips own them.
    std::vector<GpuObject*> children;

private:
    static constexpr int PLACEHOLDERS = 1;

    platform::Container& sprite() const { return static_cast<platform::Container&>(*item); }
};

class GpuTextField final : public GpuObject {
public:
    explicit GpuTextField(const Graphics& graphics);

    void set_text(std::string text) const { GpuRoot::textFieldSetText(field(), std::move(text)); }
    platform::Rect get_textBounds() const { return GpuRoot::textFieldtextBounds(field()); }

private:
    platform::TextField& field() const { return static_cast<platform::TextField&>(*item); }
};

}  // namespace core
