/*
 * Keeps the child list and the parent pointers in step and passes arrivals and departures down the
 * tree. Adding lists the child and sets its parent before the arrival notice; removing sends the
 * departure notice first and unlists the child afterwards. Listeners run in the middle of these
 * steps and may change the tree, so parents and stage flags are checked again after a notice.
 * Painting walks the list from the front and hit testing from the back, so the last child is on
 * top in both.
 */
#include "platform/display/container.h"

#include <algorithm>
#include <limits>

#include "platform/render/painter.h"

namespace platform {

Container::~Container() {
    dropChildren();
}

void Container::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), std::numeric_limits<int>::max());
}

void Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    // A child that is already here only changes its place and gets no notices.
    if (child->parent_ == this) return setChildIndex(*child, index);
    child->removeFromParent();
    if (child->parent_) return;  // a listener for its departure has given it another place

    const int place = std::clamp(index, 0, static_cast<int>(children_.size()));
    DisplayObject& added = **children_.insert(children_.begin() + place, std::move(child));
    added.parent_ = this;
    if (isOnStage()) added.arrive();
}

void Container::removeChild(DisplayObject& child) {
    const auto found = std::ranges::find(children_, &child, &std::shared_ptr<DisplayObject>::get);
    if (found == children_.end()) return;
    // This copy keeps the child alive while listeners run. They may also change the list, which
    // makes `found` unusable, so the erasing below searches by value.
    const auto removed = *found;
    // Comes before the notice, because `park` climbs through the parents and a listener may detach
    // this container.
    park(removed);
    if (child.isOnStage_) child.depart();
    // A listener may have moved the child meanwhile, or put it back.
    if (child.parent_ != this || child.isOnStage_) return;
    std::erase(children_, removed);
    child.parent_ = nullptr;
}

void Container::setChildIndex(DisplayObject& child, int index) {
    const auto from = std::ranges::find(children_, &child, &std::shared_ptr<DisplayObject>::get);
    if (from == children_.end()) return;
    const auto to =
        children_.begin() + std::clamp(index, 0, static_cast<int>(children_.size()) - 1);
    // Rotates only the stretch between the two places: in A B C D, moving A to 2 gives B C A D,
    // and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Container::paint(Painter& painter) const {
    Painter inside = mask_ ? painter.clippedTo(*mask_) : painter;
    for (const auto& child : children_) inside.draw(*child);
}

DisplayObject* Container::objectAt(Vec2 point) {
    if (mask_ && !mask_->contains(point)) return nullptr;
    for (auto topmost = children_.rbegin(); topmost != children_.rend(); ++topmost) {
        const auto& child = *topmost;
        const auto toChild = child->transform().inverse();
        // A transform without an inverse, as with a scale of 0, leaves the child no area to hit.
        if (!child->visible() || !toChild) continue;
        if (DisplayObject* found = child->objectAt((*toChild)(point))) return found;
    }
    return nullptr;
}

// Both walks go over a copy and check each child anew, since any listener may change the tree.
void Container::arrive() {
    DisplayObject::arrive();
    for (const auto& child : std::vector(children_)) {
        // The flag keeps a child that a listener has added meanwhile from being told twice.
        if (isOnStage() && child->parent_ == this && !child->isOnStage_) child->arrive();
    }
}

void Container::depart() {
    DisplayObject::depart();
    for (const auto& child : std::vector(children_)) {
        if (!isOnStage() && child->parent_ == this && child->isOnStage_) child->depart();
    }
}

void Container::forgetStage() {
    DisplayObject::forgetStage();
    // No copy is needed here, since no listeners are called.
    for (const auto& child : children_) child->forgetStage();
}

void Container::park(std::shared_ptr<DisplayObject> removed) {
    // Each container hands the child up. If no override above keeps it, the reference is simply
    // dropped at the top.
    if (parent()) parent()->park(std::move(removed));
}

void Container::dropChildren() {
    // The list is emptied first. Children that are also held elsewhere live on, so their parent
    // pointer must not be left behind.
    for (const auto& child : std::exchange(children_, {})) {
        child->parent_ = nullptr;
        if (child->isOnStage_) child->forgetStage();
    }
}

}  // namespace platform
