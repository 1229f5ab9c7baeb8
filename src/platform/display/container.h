#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/display_object.h"

namespace platform {

/// Owns display objects and draws them in order. By itself it draws nothing and takes no input.
class Container : public DisplayObject {
public:
    ~Container() override;

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    /// Puts the object on top, taking it from its former parent.
    void addChild(std::shared_ptr<DisplayObject> child);
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// A child that leaves the host stage is parked until the current event is over.
    void removeChild(DisplayObject& child);
    void setChildIndex(DisplayObject& child, int index);

    /// Only what lies inside this rectangle of the container's own space is drawn.
    const std::optional<Rect>& mask() const { return mask_; }
    void set_mask(std::optional<Rect> mask) { mask_ = mask; }

    void paint(Painter& painter) const override;
    DisplayObject* objectAt(Vec2 point) override;

protected:
    void arrive() override;
    void depart() override;
    void forgetStage() override;
    /// Keeps a child that has just been removed alive for the current event, if a stage is above.
    virtual void park(std::shared_ptr<DisplayObject> removed);
    /// Becomes the object's parent without listing it as a child.
    void adopt(DisplayObject& object) { object.parent_ = this; }
    /// Lets go of every child, without any notice.
    void dropChildren();

private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
    std::optional<Rect> mask_;
};

}  // namespace platform
