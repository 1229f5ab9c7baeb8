/*
 * Runs an event in two stages: it is first passed on through the clip tree as the mode says, then
 * given to this dispatcher's own handlers. Because passing on comes first, a subtree is handled
 * from the leaves up and a line of ancestors from the root down. While a type is being dispatched,
 * its removals are queued and the handlers concerned are skipped; the end of the outermost
 * dispatch carries them out.
 */
#include "core/events/event_dispatcher.h"

#include <algorithm>
#include <utility>

#include "core/display/clip.h"

namespace core {

void EventDispatcher::addEventListener(std::string_view type, const Handler& fn) {
    auto handlers = handlersOf(type);
    if (!handlers) {
        handlers = std::make_shared<Handlers>();
        types.set(std::string(type), handlers);
    }
    // Adding a handler again cancels its waiting removal, so a remove and an add within one
    // dispatch leave it in its old place.
    std::erase_if(remove_obj, [&](const Removal& r) { return r.fn == fn && r.type == type; });
    if (std::ranges::find(*handlers, fn) == handlers->end()) handlers->push_back(fn);
}

void EventDispatcher::removeEventListener(std::string_view type, const Handler& fn) {
    if (std::ranges::find(current_events, type) != current_events.end()) {
        remove_obj.push_back({std::string(type), fn});
    } else {
        // A type that is not under dispatch has no list being walked, so its handler can go at
        // once.
        removeNow(type, fn);
    }
}

void EventDispatcher::invoke(Event& event, Mode mode) {
    if (isEventDisable(event.type)) return;
    if (parent) propagate(event, mode);
    callHandlers(event);
}

int EventDispatcher::getCount(std::string_view type) const {
    const auto handlers = handlersOf(type);
    return handlers ? static_cast<int>(handlers->size()) : 0;
}

bool EventDispatcher::isEvents(std::initializer_list<std::string_view> wanted) const {
    return std::ranges::any_of(wanted, [this](auto type) { return handlersOf(type) != nullptr; });
}

void EventDispatcher::clearEvent(std::string_view type) {
    types.remove(std::string(type));
}

void EventDispatcher::clear() {
    // A dispatch under way still finishes with the list it holds. Disabled types become usable
    // again.
    types.clear();
    disabled_events.clear();
}

void EventDispatcher::addEventDisable(std::string_view type) {
    if (!isEventDisable(type)) disabled_events.emplace_back(type);
}

void EventDispatcher::removeEventDisable(std::string_view type) {
    std::erase(disabled_events, type);
}

bool EventDispatcher::isEventDisable(std::string_view type) const {
    return std::ranges::find(disabled_events, type) != disabled_events.end();
}

auto EventDispatcher::handlersOf(std::string_view type) const -> std::shared_ptr<Handlers> {
    const auto* handlers = types.find(type);
    return handlers ? *handlers : nullptr;
}

void EventDispatcher::propagate(Event& event, Mode mode) {
    // Set only while empty, so the clip where the dispatch began stays the target however far the
    // event travels.
    if (!event.target) event.target = parent;
    event.listener = parent;
    if (mode == INVOKE_TYPE_UP) {
        // The count is taken before the children's handlers run, so an index may find no child by
        // the time it is reached.
        for (int i = 0, count = parent->get_numChildren(); i < count; ++i) {
            if (Clip* child = parent->getChildAt(i)) child->eventDispatcher.invoke(event, mode);
        }
    } else if (mode == INVOKE_TYPE_DOWN && parent->parent) {
        parent->parent->eventDispatcher.invoke(event, mode);
    }
}

void EventDispatcher::callHandlers(Event& event) {
    const auto handlers = handlersOf(event.type);
    if (!handlers) return;

    const Dispatch dispatch(*this, event.type);
    // The count from the start bounds the walk: with three handlers, a fourth added by one of them
    // gets index 3 and waits for the next dispatch.
    for (std::size_t i = 0, count = handlers->size(); i < std::min(count, handlers->size()); ++i) {
        const Handler& fn = (*handlers)[i];
        if (fn.expired()) {
            // The type is under dispatch here, so this only queues the removal and the positions
            // stay as they are.
            removeEventListener(event.type, fn);
        } else if (!isRemovalPending(event.type, fn)) {
            fn(event);
        }
    }
}

EventDispatcher::Dispatch::Dispatch(EventDispatcher& events, std::string_view type)
    : events_(events) {
    events_.current_events.emplace_back(type);
}

EventDispatcher::Dispatch::~Dispatch() {
    events_.current_events.pop_back();
    // Only once the outermost dispatch is over, since every dispatch under way walks its list by
    // position, and taking a handler out would make it skip the next one.
    if (!events_.current_events.empty()) return;
    for (const Removal& removal : std::exchange(events_.remove_obj, {}))
        events_.removeNow(removal.type, removal.fn);
}

bool EventDispatcher::isRemovalPending(std::string_view type, const Handler& fn) const {
    return std::ranges::any_of(remove_obj,
                               [&](const Removal& r) { return r.fn == fn && r.type == type; });
}

void EventDispatcher::removeNow(std::string_view type, const Handler& fn) {
    const auto handlers = handlersOf(type);
    if (!handlers) return;
    if (const auto found = std::ranges::find(*handlers, fn); found != handlers->end()) {
        handlers->erase(found);
    }
}

}  // namespace core
