#include "core/display/clip/clip_frame.h"

#include <algorithm>

#include "core/display/clip.h"
#include "core/display/clip/clip_frame/frame_item.h"

namespace core {
namespace {

/// False for a timeline that labels and callbacks alone have made: all the clip's children are
/// then code's, and no frame of it may take them away.
bool placesChildren(const Clip& clip) {
    return std::ranges::any_of(clip.frames,
                               [](const auto& frame) { return !frame->items.empty(); });
}

}  // namespace

void ClipFrame::addItem(const std::shared_ptr<FrameItemClip>& item) {
    if (!holds(item.get())) items.push_back(item);
}

void ClipFrame::removeItem(const std::shared_ptr<FrameItemClip>& item) {
    std::erase(items, item);
}

void ClipFrame::apply(Clip& clip) {
    // Noted first: a handler or the callback may go to another frame, which then is the shown one.
    const ClipFrame* previous = std::exchange(clip.prev_frame, this);
    const auto isShown = [&] { return clip.prev_frame == this; };

    if (placesChildren(clip)) removeStrangers(clip);
    if (isShown()) createAndPlace(clip, previous);
    for (std::size_t i = 0; i < items.size() && isShown(); ++i) {
        if (items[i]->clip) clip.addChild(items[i]->clip);
    }
    if (!isShown()) return;
    orderByDepth(clip);
    // A copy, since the callback may replace itself.
    if (const auto run = callback) run();
}

bool ClipFrame::holds(const FrameItemClip* item) const {
    return std::ranges::any_of(items, [&](const auto& own) { return own.get() == item; });
}

void ClipFrame::removeStrangers(Clip& clip) const {
    std::vector<std::shared_ptr<Clip>> remove_list;
    for (const auto& child : clip.children) {
        if (!holds(child->frame_item)) remove_list.push_back(child);
    }
    for (const auto& child : remove_list) clip.removeChild(*child);
}

void ClipFrame::createAndPlace(Clip& clip, const ClipFrame* previous) const {
    for (const auto& item : items) {
        // An item that stays from the last frame but has no child lost it to code, and keeps it so.
        const bool stays = previous && previous->holds(item.get());
        if (!item->clip && !stays) item->createClip(clip.module());
        item->updateNearestPosition(clip.currentFrame);
    }
}

void ClipFrame::orderByDepth(Clip& clip) {
    if (!std::ranges::is_sorted(items, {}, &FrameItemClip::depth)) {
        std::ranges::stable_sort(items, {}, &FrameItemClip::depth);
    }
    auto next = clip.children.begin();
    for (const auto& item : items) {
        const auto found = std::find(next, clip.children.end(), item->clip);
        if (found != clip.children.end()) std::rotate(next++, found, found + 1);
    }
    clip.host.updateNativeChilds();
}

}  // namespace core
