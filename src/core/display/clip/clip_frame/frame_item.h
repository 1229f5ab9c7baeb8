#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/display/clip/clip_frame/position.h"

namespace core {

/// One child of a timeline, which stays the same clip through consecutive frames that hold the
/// item. This base makes a plain `Clip`.
class FrameItemClip {
public:
    FrameItemClip(std::string name, std::string_view blend_mode);
    FrameItemClip(const FrameItemClip&) = delete;
    FrameItemClip& operator=(const FrameItemClip&) = delete;
    virtual ~FrameItemClip();

    void addPosition(int frame, const Position& key) { position[frame] = key; }
    bool isPosition(int frame) const { return position.contains(frame); }
    /// Places the child by the key of exactly this frame, if there is one.
    void updatePosition(int frame);
    /// Places the child by the last key at or before this frame.
    void updateNearestPosition(int frame);
    int depth() const { return current_position ? current_position->depth : 0; }

    std::shared_ptr<Clip> createClip(Module& owner);

    std::string name;
    std::string blend_mode;
    std::map<int, Position> position;
    const Position* current_position = nullptr;
    std::shared_ptr<Clip> clip;

private:
    virtual std::shared_ptr<Clip> instantiate(Module& owner) const;
    void set_params();
};

/// Makes a clip of a scene class.
class FrameItemDynamic final : public FrameItemClip {
public:
    using Factory = std::function<std::shared_ptr<Clip>(Module&)>;

    /// The factory of a scene class with these constructor arguments.
    template <std::derived_from<Clip> T, class... Params>
    static Factory of(Params... params) {
        return [=](Module& owner) -> std::shared_ptr<Clip> { return make<T>(owner, params...); };
    }

    FrameItemDynamic(Factory instance, std::string name, std::string_view blend_mode);

    const Factory instance;

private:
    std::shared_ptr<Clip> instantiate(Module& owner) const override { return instance(owner); }
};

/// Makes a `Sprite`.
class FrameItemSprite final : public FrameItemClip {
public:
    FrameItemSprite(std::string name, std::string_view blend_mode, int index,
                    const std::optional<Rectangle>& grid9 = {});

private:
    std::shared_ptr<Clip> instantiate(Module& owner) const override;

    int index;
    std::optional<Rectangle> grid9;
};

/// Makes a `TextField`.
class FrameItemText final : public FrameItemClip {
public:
    FrameItemText(std::string name, std::string_view blend_mode, TextSettings settings);

private:
    std::shared_ptr<Clip> instantiate(Module& owner) const override;

    TextSettings settings;
};

}  // namespace core
