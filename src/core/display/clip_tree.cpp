#include <algorithm>

#include "core/display/clip.h"
#include "core/display/clip/clip_frame/frame_item.h"
#include "core/module.h"

namespace core {

void Clip::addChild(const std::shared_ptr<Clip>& child) {
    if (child->parent == this && child->isPlaced()) return;
    // `child` may refer into a list that the steps below change.
    const auto added = child;  // NOLINT(performance-unnecessary-copy-initialization)
    added->remove();
    if (added->isPlaced()) return;  // a handler of its removal found it another place
    children.push_back(added);
    added->parent = this;
    added->set_abstractClass(abstractClass);
    // Before the notices, whose handlers may already ask where the child is.
    added->markMoved();
    host.addChild(*added);
    eventDispatcher.invoke(Event(Event::ADDED));
    if (added->parent == this) added->set_root(root);
}

void Clip::removeChildAt(int index) {
    if (!getChildAt(index)) return;
    const auto child = children[index];
    module().runtime.park(child);
    host.removeChild(*child);
    child->markMoved();
    children.erase(children.begin() + index);
    if (auto* item = std::exchange(child->frame_item, nullptr)) item->clip = nullptr;

    // The child keeps its parent through the notices: handlers look for their ancestors.
    eventDispatcher.invoke(Event(Event::REMOVED));
    child->set_root(nullptr);
    if (child->isPlaced()) {
        child->set_root(child->parent->root);
    } else {
        child->leaveParent();
    }
}

void Clip::remove() {
    if (parent) parent->removeChild(*this);
}

void Clip::clear() {
    while (!children.empty()) removeChildAt(0);
}

Clip* Clip::getChildAt(int index) const {
    return index >= 0 && index < get_numChildren() ? children[index].get() : nullptr;
}

Clip* Clip::getChildByName(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Clip::name);
    return found == children.end() ? nullptr : found->get();
}

int Clip::getChildIndex(const Clip& child) const {
    const auto found = std::ranges::find(children, &child, &std::shared_ptr<Clip>::get);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

void Clip::setChildIndex(Clip& child, int index) {
    const int from = getChildIndex(child);
    if (from < 0) return;
    index = std::clamp(index, 0, get_numChildren() - 1);
    Clip& displaced = *children[index];
    auto moved = std::move(children[from]);
    children.erase(children.begin() + from);
    children.insert(children.begin() + index, std::move(moved));
    child.add_update();
    displaced.add_update();
    host.setChildIndex(child, index);
}

void Clip::changeChildIndex(Clip& child, int index) {
    int at = getChildIndex(child);
    if (at < 0) return;
    index = std::clamp(index, 0, get_numChildren() - 1);
    while (at != index) setChildIndex(child, at < index ? ++at : --at);
}

void Clip::sortChildren(const std::function<bool(const Clip&, const Clip&)>& isBelow) {
    std::ranges::stable_sort(children,
                             [&](const auto& a, const auto& b) { return isBelow(*a, *b); });
    host.updateNativeChilds();
}

void Clip::set_root(Clip* newRoot) {
    const bool arrives = newRoot && root != newRoot;
    if (newRoot) root = newRoot;
    for (const auto& child : std::vector(children)) {
        // A handler may have removed this child, or the clip itself.
        if (child->parent == this) child->set_root(newRoot);
        if (newRoot && root != newRoot) return;
    }
    if (arrives) onAttached();
    if (!newRoot && root && !leaving_) onDetached();
}

/// False for a clip without a parent, and for one that its parent is just removing.
bool Clip::isPlaced() const {
    return parent && parent->getChildIndex(*this) >= 0;
}

/// The opacity stays as the clip was last shown with its parent.
void Clip::leaveParent() {
    parent = nullptr;
    markMoved();
}

/// The clip's parent is changing, which an earlier mark knows nothing of.
void Clip::markMoved() {
    recalc_transform_clear();
    recalc_transform(UPDATE_ALL, UPDATE_RECT);
}

void Clip::onAttached() {
    if (play_state != STATE_STOP) listenToAnimation(true);
    calcGlobalVisible();
    calcGlobalAlpha();
    eventDispatcher.invoke(Event(Event::ADDED_TO_ROOT));
}

void Clip::onDetached() {
    if (play_state != STATE_STOP) listenToAnimation(false);
    if (globalVisible) add_render_update();
    leaving_ = true;
    calcGlobalVisible();
    eventDispatcher.invoke(Event(Event::REMOVED_FROM_ROOT));
    leaving_ = false;
    root = nullptr;
    // Children that the handlers have added in the meantime leave too.
    if (std::ranges::any_of(children, [](const auto& child) { return child->root != nullptr; })) {
        set_root(nullptr);
    }
}

}  // namespace core
