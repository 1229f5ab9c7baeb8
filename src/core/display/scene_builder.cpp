/*
 * Turns scene descriptions into frame items, storing each key in its item and entering the item
 * into the clip's frames.
 */
#include "core/display/scene_builder.h"

namespace core {

SceneBuilder::Item& SceneBuilder::Item::at(const Position& key, FrameRange frames) {
    // The key is stored once, at the first frame of the range, while the item is entered into all
    // of them.
    item_->addPosition(frames.first, key);
    if (clip_) clip_->addInFrames(frames.first, frames.last, item_);
    return *this;
}

SceneBuilder::Item& SceneBuilder::Item::tween(FrameRange frames,
                                              const std::function<Position(int frame)>& keyAt) {
    for (int frame = frames.first; frame <= frames.last; ++frame) at(keyAt(frame), {frame});
    return *this;
}

SceneBuilder::Item SceneBuilder::child(FrameItemDynamic::Factory factory, std::string_view name) {
    return {clip_, std::make_shared<FrameItemDynamic>(std::move(factory),
                                                      name.empty() ? nextName() : std::string(name),
                                                      Clip::BLEND_MODE_NORMAL)};
}

SceneBuilder::Item SceneBuilder::picture(int image, std::string_view blendMode) {
    return {clip_, std::make_shared<FrameItemSprite>(nextName(), blendMode, image)};
}

std::string SceneBuilder::nextName() {
    // Pictures and unnamed children share the counter, which starts at "instance1" in each
    // builder.
    return "instance" + std::to_string(++unnamed_);
}

}  // namespace core
