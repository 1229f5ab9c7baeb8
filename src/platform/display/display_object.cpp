/*
 * Builds an object's transform from its properties, looks up its host stage and sends its stage
 * notices. The stage flag changes before each notice, so listeners already find the new state.
 */
#include "platform/display/display_object.h"

#include <cmath>

#include "platform/display/host_stage.h"

namespace platform {

BlendMode blendModeNamed(std::string_view name) {
    if (name == "add") return BlendMode::Add;
    if (name == "multiply") return BlendMode::Multiply;
    if (name == "screen") return BlendMode::Screen;
    if (name == "erase") return BlendMode::Erase;
    return BlendMode::Normal;
}

// Scales first, then turns, then moves: scaleX 2 at 90 degrees makes the first two coefficients 0
// and 2, so the x axis points down at double length.
Transform DisplayObject::transform() const {
    const double cos = std::cos(radians_);
    const double sin = std::sin(radians_);
    return {cos * scaleX_, sin * scaleX_, -sin * scaleY_, cos * scaleY_, x_, y_};
}

HostStage* DisplayObject::stage() const {
    Container* top = parent_;
    while (top && top->parent_) top = top->parent_;
    // Null for an object without a parent and for a tree whose root is something other than a host
    // stage.
    return dynamic_cast<HostStage*>(top);
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

void DisplayObject::arrive() {
    isOnStage_ = true;
    addedToStage.emit();
}

void DisplayObject::depart() {
    isOnStage_ = false;
    removedFromStage.emit();
}

}  // namespace platform
