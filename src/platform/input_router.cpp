/*
 * Turns mouse, finger and key input into stage signals and clicks. On a device the mouse acts as a
 * finger, and the first finger down also drives the pointer. Positions are converted from screen
 * to stage pixels, and signals are emitted inside `runEvent`. A press records the objects under it
 * and whether the stage heard it; the moves and the release that follow go by that record, even if
 * the overlay has come or gone meanwhile.
 */
#include "platform/input_router.h"

#include <algorithm>

#include "platform/display/host_stage.h"
#include "platform/runtime.h"

namespace platform {
namespace {

TouchReport mouseFingerAt(Vec2 position) {
    return {.position = position, .id = InputRouter::MOUSE_FINGER, .contactSize = {}};
}

}  // namespace

void InputRouter::mouseMove(Vec2 position) {
    // The position is passed on in screen pixels, since `touchMove` does the conversion itself.
    if (runtime_.isDevice()) return touchMove(mouseFingerAt(position));
    runtime_.runEvent([&] { movePointer(toStage(position)); });
}

void InputRouter::mouseDown(Vec2 position) {
    if (runtime_.isDevice()) return touchBegin(mouseFingerAt(position));
    runtime_.runEvent([&] { pressPointer(toStage(position)); });
}

void InputRouter::mouseUp(Vec2 position) {
    if (runtime_.isDevice()) return touchEnd(mouseFingerAt(position));
    runtime_.runEvent([&] { releasePointer(toStage(position)); });
}

void InputRouter::wheel(double delta) {
    if (!stage().overlay().isShown()) runtime_.runEvent([&] { stage().wheel.emit(delta); });
}

void InputRouter::touchBegin(TouchReport touch) {
    touch.position = toStage(touch.position);
    // Only a finger that lands when no other is down becomes the primary one. If fingers 1 and 2
    // are down and 1 lifts, neither 2 nor a new finger 3 takes over until all have lifted.
    if (fingers_.empty()) primaryFinger_ = touch.id;
    // Decided once for the whole touch, so the stage gets the moves and the end of just those
    // touches whose beginning it heard.
    const bool heard = fingers_[touch.id] = reachesStage(touch.position);
    runtime_.runEvent([&] {
        if (heard) stage().touchBegin.emit(touch);
        if (primaryFinger_ == touch.id) pressPointer(touch.position);
    });
}

void InputRouter::touchMove(TouchReport touch) {
    const auto finger = fingers_.find(touch.id);
    // A finger that never began, such as a mouse moving with no button down, is ignored.
    if (finger == fingers_.end()) return;
    touch.position = toStage(touch.position);
    runtime_.runEvent([&] {
        if (finger->second) stage().touchMove.emit(touch);
        if (primaryFinger_ == touch.id) movePointer(touch.position);
    });
}

void InputRouter::touchEnd(TouchReport touch) {
    touch.position = toStage(touch.position);
    // The finger is taken out before any listener runs. An end without a beginning is judged by
    // its own position.
    const auto finger = fingers_.extract(touch.id);
    const bool heard = finger ? finger.mapped() : reachesStage(touch.position);
    const bool isPrimary = primaryFinger_ == touch.id;
    if (isPrimary) primaryFinger_.reset();
    runtime_.runEvent([&] {
        if (heard) stage().touchEnd.emit(touch);
        if (isPrimary) releasePointer(touch.position);
    });
}

void InputRouter::keyDown(KeyReport key) {
    if (!stage().overlay().isShown()) runtime_.runEvent([&] { stage().keyDown.emit(key); });
}

void InputRouter::keyUp(KeyReport key) {
    Overlay& overlay = stage().overlay();
    // The target is chosen once, so a key that makes a listener close the overlay is not heard by
    // the stage as well.
    runtime_.runEvent([&] { (overlay.isShown() ? overlay.keyUp : stage().keyUp).emit(key); });
}

HostStage& InputRouter::stage() const {
    return runtime_.stage();
}

Vec2 InputRouter::toStage(Vec2 onScreen) const {
    const Rect area = runtime_.stageArea();
    return {onScreen.x - area.x, onScreen.y - area.y};
}

/// A window's margins show nothing of the stage, so they must not press what lies beyond its edge.
bool InputRouter::reachesStage(Vec2 press) const {
    // If the stage area starts at x = 120 on a wider screen, a press at screen x = 50 becomes -70
    // and is refused.
    const bool hasMargins = stage().size() != runtime_.screen();
    const bool isInMargin = hasMargins && !rectOf(stage().size()).contains(press);
    return !isInMargin && !stage().overlay().isShown();
}

/// The topmost object and those that hold it, innermost first.
std::vector<std::shared_ptr<DisplayObject>> InputRouter::objectsUnderPointer() const {
    HostStage& host = stage();
    if (!rectOf(host.size()).contains(host.pointer())) return {};
    StageRoot& top = host.overlay().isShown() ? static_cast<StageRoot&>(host.overlay()) : host;
    std::vector<std::shared_ptr<DisplayObject>> objects;
    for (auto* object = top.objectAt(host.pointer()); object && object != &top;
         object = object->parent()) {
        // Shared pointers keep the objects alive while listeners change the display list.
        objects.push_back(object->shared_from_this());
    }
    return objects;
}

void InputRouter::movePointer(Vec2 position) {
    stage().pointer_ = position;
    // During a press its record decides; a pointer that merely hovers is heard only while the
    // overlay is hidden.
    if (pressReachedStage_.value_or(!stage().overlay().isShown())) stage().pointerMove.emit();
}

void InputRouter::pressPointer(Vec2 position) {
    stage().pointer_ = position;
    // Taken before listeners hear of the press, so what they add or remove does not change what
    // was pressed.
    const auto objects = objectsUnderPointer();
    pressed_.assign(objects.begin(), objects.end());
    pressReachedStage_ = reachesStage(position);
    if (*pressReachedStage_) stage().pointerDown.emit();
}

void InputRouter::releasePointer(Vec2 position) {
    // A release may come at a place that no move has reported, so the move is made up first.
    if (position != stage().pointer()) movePointer(position);
    const auto pressed = std::exchange(pressed_, {});
    // Also fixed before `pointerUp` is emitted, so an object that a listener puts under the
    // pointer gets no click.
    const auto objects = objectsUnderPointer();
    if (std::exchange(pressReachedStage_, {}).value_or(reachesStage(position)))
        stage().pointerUp.emit();
    for (const auto& object : objects) {
        const auto isObject = [&](const auto& weak) { return weak.lock() == object; };
        // A click needs both press and release on the object: pressing one button of a panel and
        // releasing on another clicks the panel alone. The stage is checked each time, since an
        // earlier listener may have removed the object.
        if (object->stage() && std::ranges::any_of(pressed, isObject)) object->clicked.emit();
    }
}

}  // namespace platform
