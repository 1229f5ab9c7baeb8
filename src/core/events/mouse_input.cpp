/*
 * Turns host reports into events in design coordinates. A move, a press or a touch updates the
 * shared position, from which a search down from the root finds the topmost clip with a listener
 * for the type; the event then reaches that clip by way of its ancestors. Hover notices come from
 * update instead, which compares the chain of clips under the pointer with the previous one. A
 * press that moves far enough becomes a drag along one axis, reported to event_dispatcher, and
 * gives no click.
 */
#include "core/events/mouse_input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/display/clip.h"
#include "core/module.h"
#include "core/utils/mouse_utils.h"

namespace core {
namespace {

Clip* topmostListener(Clip& clip, double x, double y,
                      std::initializer_list<std::string_view> types) {
    if (!clip.visible) return nullptr;
    if (const auto mask = clip.get_global_mask_rect(); mask && !mask->collisionPoint(x, y)) {
        return nullptr;
    }
    // Goes from the last child to the first, since later ones lie on top, and a child that is hit
    // wins over its parent.
    for (int i = clip.get_numChildren() - 1; i >= 0; --i) {
        if (Clip* found = topmostListener(*clip.getChildAt(i), x, y, types)) return found;
    }
    // A clip that has no listener for these types does not block the search, which goes on to the
    // clips beneath it.
    const bool hit =
        clip.eventDispatcher.isEvents(types) && clip.get_global_rect().collisionPoint(x, y);
    return hit ? &clip : nullptr;
}

}  // namespace

void MouseInput::init() {
    platform::HostStage& host = module_.stage.stage;
    const auto touchOf = [this](std::string_view type) {
        return [this, type](const platform::TouchReport& report) { touch(type, report); };
    };
    hostListeners_.push_back(host.pointerMove.connect([this] { pointerMove(); }));
    hostListeners_.push_back(host.pointerDown.connect([this] { pointerDown(); }));
    hostListeners_.push_back(host.pointerUp.connect([this] { pointerUp(); }));
    hostListeners_.push_back(host.wheel.connect([this](double delta) { wheel(delta); }));
    hostListeners_.push_back(host.touchBegin.connect(touchOf(MouseEvent::TOUCH_BEGIN)));
    hostListeners_.push_back(host.touchEnd.connect(touchOf(MouseEvent::TOUCH_END)));
    hostListeners_.push_back(host.touchMove.connect(touchOf(MouseEvent::TOUCH_MOVE)));
    hostListeners_.push_back(host.listen(platform::HostStage::UNLOAD, [this] { unload(); }));
}

void MouseInput::unload() {
    hostListeners_.clear();
    // No "mouse_out" will follow to take a hovered button's cursor away.
    if (!prev_targets.empty()) MouseUtils::setCursor(module_.runtime, MouseUtils::CURSOR_DEFAULT);
}

void MouseInput::update() {
    if (module_.stage.isDeviceRuntime || !update_start) return;
    const Chain hovered = get_targets(
        get_target(global_x, global_y, {MouseEvent::MOUSE_OUT, MouseEvent::MOUSE_OVER}));
    if (hovered == prev_targets) return;
    const Chain before = std::exchange(prev_targets, hovered);
    // When the pointer goes from [icon, panel, root] to [label, panel, root], only the icon gets
    // "mouse_out" and only the label "mouse_over"; the shared ancestors hear nothing.
    sendToOthers(before, hovered, MouseEvent::MOUSE_OUT);
    sendToOthers(hovered, before, MouseEvent::MOUSE_OVER);
}

void MouseInput::resetClick() {
    setPressPoint(true);
}

Clip* MouseInput::get_target(double x, double y,
                             std::initializer_list<std::string_view> types) const {
    const Stage& stage = module_.stage;
    return stage.pause || !stage.root ? nullptr : topmostListener(*stage.root, x, y, types);
}

MouseInput::Chain MouseInput::get_targets(Clip* clip) {
    Chain chain;
    // Shared ownership keeps the clips alive until their notices are sent, even if they leave the
    // tree in between.
    for (; clip; clip = clip->parent) chain.push_back(clip->shared_from_this());
    return chain;
}

void MouseInput::pointerMove() {
    update_coord();
    if (is_down) drag();
}

void MouseInput::pointerDown() {
    update_coord();
    sendToTarget(eventHere(MouseEvent::MOUSE_DOWN));
    is_down = true;
    // Runs after the handlers of "mouse_down", so a resetClick called from one of them does not
    // last.
    setPressPoint(false);
}

void MouseInput::pointerUp() {
    update_start = true;
    // Whatever was pressed listens on the root for its release, which may come anywhere.
    if (!sendToTarget(eventHere(MouseEvent::MOUSE_UP)) && !module_.stage.pause) {
        // Reached only when no clip took the release. A pause also makes sendToTarget return
        // false, hence the second test.
        module_.stage.root->eventDispatcher.invoke(eventHere(MouseEvent::MOUSE_UP));
    }
    is_down = false;
    if (!is_scrolling_x && !is_scrolling_y) sendToTarget(eventHere(MouseEvent::CLICK));
    // Must follow the click test above, which needs to know whether the press became a drag.
    setPressPoint(false);
}

void MouseInput::wheel(double delta) {
    // The clip is looked up at the last pointer position, not at the event's own coordinates,
    // which here hold only the turn.
    sendToTarget({MouseEvent::MOUSE_WHELL, 0, delta});
}

void MouseInput::touch(std::string_view type, const platform::TouchReport& report) {
    // Unlike update_coord, this leaves update_start alone, so a touch by itself starts no hover
    // notices.
    update_coord_touch(report.position);
    MouseEvent event = eventHere(type);
    event.touchPointID = report.id;
    event.sizeX = report.contactSize.x;
    event.sizeY = report.contactSize.y;
    event.pressure = report.pressure;
    sendToTarget(event);
}

void MouseInput::update_coord() {
    update_coord_touch(module_.stage.stage.pointer());
    update_start = true;
}

void MouseInput::update_coord_touch(platform::Vec2 hostPosition) {
    const Point position = module_.stage.toDesign(hostPosition);
    global_x = position.x;
    global_y = position.y;
}

void MouseInput::drag() {
    // Press point minus present position: a move from 300 to 250 gives 50, so leftward is
    // positive.
    const double dx = prev_global_x - global_x;
    const double dy = prev_global_y - global_y;
    if (!is_scrolling_x && !is_scrolling_y) {
        const Options& options = module_.options;
        // In a window 1000 wide the threshold is 25, so a move of 20 is no drag yet and one of 30
        // is. The x axis is tested first and wins when both pass; the chosen axis then holds until
        // the flags are reset.
        is_scrolling_x = std::abs(dx) > options.WINDOW_WIDTH * MouseEvent::SCROLLING_DALTA;
        is_scrolling_y =
            !is_scrolling_x && std::abs(dy) > options.WINDOW_HEIGHT * MouseEvent::SCROLLING_DALTA;
    }
    if (is_scrolling_x) {
        event_dispatcher.invoke(EventData(MouseEvent::SCROLLING_X, dx));
    } else if (is_scrolling_y) {
        event_dispatcher.invoke(EventData(MouseEvent::SCROLLING_Y, dy));
    }
}

void MouseInput::setPressPoint(bool scrolling) {
    prev_global_x = global_x;
    prev_global_y = global_y;
    is_scrolling_x = is_scrolling_y = scrolling;
}

bool MouseInput::sendToTarget(MouseEvent event) const {
    Clip* target = get_target(global_x, global_y, {event.type});
    if (target) target->eventDispatcher.invoke(event, EventDispatcher::INVOKE_TYPE_DOWN);
    return target != nullptr;
}

void MouseInput::sendToOthers(const Chain& clips, const Chain& except,
                              std::string_view type) const {
    for (const auto& clip : clips) {
        if (std::ranges::find(except, clip) == except.end()) {
            // Sent to this clip alone, because the chain already lists its ancestors one by one.
            clip->eventDispatcher.invoke(eventHere(type));
        }
    }
}

}  // namespace core
