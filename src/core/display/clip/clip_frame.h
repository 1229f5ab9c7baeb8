#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace core {

class Clip;
class FrameItemClip;

/// One frame of a clip's timeline: the items that live in it, a label and a callback.
class ClipFrame {
public:
    explicit ClipFrame(std::string name = {}) : name(std::move(name)) {}

    void addItem(const std::shared_ptr<FrameItemClip>& item);
    void removeItem(const std::shared_ptr<FrameItemClip>& item);
    /// Makes this frame's items the clip's children, placed and stacked, then runs the callback.
    /// Items of equal depth keep the order in which they were added.
    void apply(Clip& clip);

    std::vector<std::shared_ptr<FrameItemClip>> items;
    std::string name;
    std::function<void()> callback;

private:
    bool holds(const FrameItemClip* item) const;
    void removeStrangers(Clip& clip) const;
    void createAndPlace(Clip& clip, const ClipFrame* previous) const;
    void orderByDepth(Clip& clip);
};

}  // namespace core
