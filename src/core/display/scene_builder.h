#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/display/clip/clip_frame/frame_item.h"

namespace core {

/// Frames from `first` to `last`, both included.
struct FrameRange {
    int first = 0;
    int last = first;
};

/// Writes a scene description into a clip's timeline, an item to a line:
///
///     SceneBuilder scene(clip);
///     scene.picture(30).at({}, {0, 99});
///     scene.child<HealthAnim>("anim_health").tween({0, 99}, slideLeft);
///
/// Items stack in the order of their lines unless their keys give depths. A clip that already has
/// frames is left as it is.
class SceneBuilder {
public:
    /// An item being entered into frames.
    class Item {
    public:
        /// Keeps the item at one place through the frames.
        Item& at(const Position& key, FrameRange frames = {});
        /// Gives the item a key in each of the frames.
        Item& tween(FrameRange frames, const std::function<Position(int frame)>& keyAt);

    private:
        friend class SceneBuilder;
        Item(Clip* clip, std::shared_ptr<FrameItemClip> item)
            : clip_(clip), item_(std::move(item)) {}

        Clip* clip_;
        std::shared_ptr<FrameItemClip> item_;
    };

    explicit SceneBuilder(Clip& clip) : clip_(clip.frames.empty() ? &clip : nullptr) {}

    /// A name is needed only for a child that code looks up.
    template <std::derived_from<Clip> T>
    [[nodiscard]] Item child(std::string_view name = {}) {
        return child(FrameItemDynamic::of<T>(), name);
    }
    [[nodiscard]] Item child(FrameItemDynamic::Factory factory, std::string_view name = {});
    [[nodiscard]] Item picture(int image, std::string_view blendMode = Clip::BLEND_MODE_NORMAL);

private:
    std::string nextName();

    Clip* clip_;  ///< null when the clip is described already
    int unnamed_ = 0;
};

}  // namespace core
