/*
 * Makes the child of a timeline item and places it by the item's keys. createClip lets the virtual
 * instantiate choose the kind of clip, then set_params ties the result to the item. Key selection
 * works without a child too, so depth() does not depend on one.
 */
#include "core/display/clip/clip_frame/frame_item.h"

#include <iterator>
#include <utility>

#include "core/display/sprite.h"
#include "core/display/text_field.h"

namespace core {

FrameItemClip::FrameItemClip(std::string name, std::string_view blend_mode)
    : name(std::move(name)), blend_mode(blend_mode) {}

FrameItemClip::~FrameItemClip() {
    // The child is shared and may outlive its item, so its plain pointer back must not be left
    // dangling.
    if (clip) clip->frame_item = nullptr;
}

void FrameItemClip::updatePosition(int frame) {
    if (clip && isPosition(frame)) position.at(frame).setParams(*clip);
}

void FrameItemClip::updateNearestPosition(int frame) {
    // With keys at 1 and 5, frame 3 finds 5 and steps back to 1. Frame 0 has no key before it, so
    // the child stays where it is and depth() gives 0.
    const auto later = position.upper_bound(frame);
    current_position = later == position.begin() ? nullptr : &std::prev(later)->second;
    if (clip && current_position) current_position->setParams(*clip);
}

std::shared_ptr<Clip> FrameItemClip::createClip(Module& owner) {
    clip = instantiate(owner);
    set_params();
    return clip;
}

std::shared_ptr<Clip> FrameItemClip::instantiate(Module& owner) const {
    return make<Clip>(owner);
}

void FrameItemClip::set_params() {
    clip->frame_item = this;
    // A name that the clip already has wins over the item's.
    if (clip->name.empty()) clip->name = name;
    clip->set_blendMode(blend_mode);
}

FrameItemDynamic::FrameItemDynamic(Factory instance, std::string name, std::string_view blend_mode)
    : FrameItemClip(std::move(name), blend_mode), instance(std::move(instance)) {}

FrameItemSprite::FrameItemSprite(std::string name, std::string_view blend_mode, int index,
                                 const std::optional<Rectangle>& grid9)
    : FrameItemClip(std::move(name), blend_mode), index(index), grid9(grid9) {}

std::shared_ptr<Clip> FrameItemSprite::instantiate(Module& owner) const {
    auto sprite = make<Sprite>(owner, index);
    sprite->graphics->grid9 = grid9;
    return sprite;
}

FrameItemText::FrameItemText(std::string name, std::string_view blend_mode, TextSettings settings)
    : FrameItemClip(std::move(name), blend_mode), settings(std::move(settings)) {}

std::shared_ptr<Clip> FrameItemText::instantiate(Module& owner) const {
    return make<TextField>(owner, settings);
}

}  // namespace core
