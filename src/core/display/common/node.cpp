/*
 * Keeps a node's listeners in one list, so that they can all be dropped together. construct()
 * waits for ADDED_TO_ROOT, addToRoot swaps that for REMOVED_FROM_ROOT, and removeFromRoot empties
 * the list. Creating a record starts its listening, but destroying one does not end it, so
 * removeEvent() has to run before a record is erased.
 */
#include "core/display/common/node.h"

#include <algorithm>

namespace core {

void Node::construct() {
    Clip::construct();
    addEvent(*this, Event::ADDED_TO_ROOT);
}

void Node::addToRoot(Event& /*event*/) {
    removeEvent(Event::ADDED_TO_ROOT);
    addEvent(*this, Event::REMOVED_FROM_ROOT);
}

void Node::removeFromRoot(Event& /*event*/) {
    clearEvents();
}

bool Node::addEvent(Clip& target, std::string_view type, const Handler& fn) {
    // ADDED_TO_ROOT is let through because construct() registers it before there is a root.
    if (!root && type != Event::ADDED_TO_ROOT) return false;
    // Type, handler and target must all match, so one handler may listen on several clips.
    const bool repeated = std::ranges::any_of(events_listener, [&](const EventParams& record) {
        return record.type == type && record.fun == fn && record.parent.lock().get() == &target;
    });
    if (!repeated) events_listener.emplace_back(type, target, fn ? fn : defaultHandler(type));
    return !repeated;
}

void Node::removeEvent(std::string_view type, const Handler& fn) {
    const auto matches = [&](const EventParams& record) {
        // The target is not compared: removing MOUSE_UP also drops a listener that sits on the
        // root.
        return record.type == type && (!fn || record.fun == fn);
    };
    // Runs once when `fn` is given; otherwise it repeats until no match is left. The search starts
    // afresh each time because erase invalidates the iterator.
    do {
        const auto record = std::ranges::find_if(events_listener, matches);
        if (record == events_listener.end()) return;
        record->removeEvent();
        events_listener.erase(record);
    } while (!fn);
}

void Node::clearEvents() {
    for (EventParams& record : events_listener) record.removeEvent();
    events_listener.clear();
}

Handler Node::defaultHandler(std::string_view type) {
    // These are pointers to virtual methods, so a derived class's override is what runs. A type
    // not listed here gets an empty handler.
    if (type == Event::ADDED_TO_ROOT) return {this, &Node::addToRoot};
    if (type == Event::REMOVED_FROM_ROOT) return {this, &Node::removeFromRoot};
    if (type == Event::UPDATE) return {this, &Node::enterFrame};
    if (type == MouseEvent::MOUSE_OUT) return {this, &Node::mouseOut};
    if (type == MouseEvent::MOUSE_OVER) return {this, &Node::mouseOver};
    if (type == KeyboardEvent::KEY_DOWN) return {this, &Node::keyDown};
    if (type == KeyboardEvent::KEY_UP) return {this, &Node::keyUp};
    if (type == MouseEvent::CLICK) return {this, &Node::mouseClick};
    if (type == MouseEvent::MOUSE_DOWN) return {this, &Node::mouseDown};
    if (type == MouseEvent::MOUSE_UP) return {this, &Node::mouseUp};
    if (type == MouseEvent::MOUSE_WHELL) return {this, &Node::mouseWhell};
    if (type == MouseEvent::SCROLLING_X) return {this, &Node::scrollingX};
    if (type == MouseEvent::SCROLLING_Y) return {this, &Node::scrollingY};
    if (type == MouseEvent::TOUCH_BEGIN) return {this, &Node::touchBegin};
    if (type == MouseEvent::TOUCH_END) return {this, &Node::touchEnd};
    if (type == MouseEvent::TOUCH_MOVE) return {this, &Node::touchMove};
    if (type == Event::ADDED) return {this, &Node::added};
    if (type == Event::REMOVED) return {this, &Node::removed};
    if (type == Event::RESIZE) return {this, &Node::resize};
    if (type == Event::TRANSLATION) return {this, &Node::translation};
    if (type == Event::ACTIVATE) return {this, &Node::activate};
    if (type == Event::DEACTIVATE) return {this, &Node::deactivate};
    return {};
}

}  // namespace core
