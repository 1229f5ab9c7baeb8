#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/draw_list.h"

namespace platform {

/// Turns display objects into the patches of a draw list. A painter stands for one place in the
/// tree, with the transform, alpha, blend mode and masks that hold there.
class Painter {
public:
    /// Draws on the whole of the list's screen.
    explicit Painter(DrawList& list);

    /// A painter whose space is mapped into this one's by `inner`.
    Painter transformed(const Transform& inner) const;
    Painter clippedTo(Rect area) const;

    /// Draws an object that lies in this painter's space.
    void draw(const DisplayObject& object) const;
    /// Stretches a region of a picture over an area.
    void drawPicture(std::shared_ptr<const BitmapData> picture, Rect region, Rect area) const;
    void fill(Rect area, std::uint32_t rgb) const;

private:
    Outline visiblePartOf(Rect area) const;
    void add(Rect area, Patch patch) const;

    DrawList* list_;
    Transform toScreen_;
    double alpha_ = 1;
    BlendMode blendMode_ = BlendMode::Normal;
    std::shared_ptr<const Outline> clip_;
};

}  // namespace platform
