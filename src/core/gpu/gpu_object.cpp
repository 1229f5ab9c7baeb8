/*
 * Keeps each sprite's list of wrappers in step with the renderer's own child list, so that a
 * position means the same in both.
 */
#include "core/gpu/gpu_object.h"

#include <algorithm>

namespace core {

void GpuObject::set_maskRect(std::optional<platform::Rect> rect) {
    maskRect = rect;
    GpuRoot::setClipRect(*item, rect);
}

GpuImage::GpuImage(GpuRoot& bridge, int index, const ClipCache& clip_cache)
    : GpuObject(bridge.createImage(index, clip_cache.image_index, clip_cache.get_image(),
                                   clip_cache.rect())) {}

void GpuSprite::addChild(GpuObject& child) {
    // A child that is already here leaves its old slot first, so adding it again moves it to the
    // end instead of listing it twice.
    if (child.item->parent() == item.get()) std::erase(children, &child);
    GpuRoot::addChildIn(sprite(), *child.item);
    children.push_back(&child);
}

void GpuSprite::removeChild(GpuObject& child) {
    GpuRoot::removeChildFrom(sprite(), *child.item);
    std::erase(children, &child);
}

void GpuSprite::setChildIndex(GpuObject& child, int index) {
    if (std::erase(children, &child) == 0) return;
    // Clamped after the erase: with the placeholder, A and B, moving A to index 5 asks for 6 and
    // gets 2, behind B.
    const int position = std::clamp(index + PLACEHOLDERS, 0, static_cast<int>(children.size()));
    children.insert(children.begin() + position, &child);
    GpuRoot::setSpriteChildIndex(sprite(), *child.item, position);
}

GpuObject* GpuSprite::getChildAt(int index) const {
    const int position = index + PLACEHOLDERS;
    return position >= 0 && position < std::ssize(children) ? children[position] : nullptr;
}

GpuTextField::GpuTextField(const Graphics& graphics)
    : GpuObject(
          GpuRoot::createTextField(graphics.textBox(), graphics.text, graphics.textFormat())) {}

}  // namespace core
