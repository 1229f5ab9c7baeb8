#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/display_object.h"

namespace platform {

/// Owns display objects and draws them in order. By itself it draws nothing and takes no input.
class Container : public DisplayObject {
public:
    const std::vector<std::shared_ptr<DisplayObject>>& children() const;
    /// Puts the object on top, taking it from its former parent.
    void addChild(std::shared_ptr<DisplayObject> child);
    /// A child that leaves the host stage is parked until the current event is over.
    void removeChild(DisplayObject& child);
    void setChildIndex(DisplayObject& child, int index);

    /// Only what lies inside this rectangle of the container's own space is drawn.
    const std::optional<Rect>& mask() const;
    void set_mask(std::optional<Rect> mask);
};

}  // namespace platform
