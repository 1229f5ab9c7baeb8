/*
 * Ties a handler to the module's global dispatcher for its type if there is one, or else to the
 * clip's own.
 */
#include "core/display/common/event_params.h"

#include <utility>

#include "core/module.h"

namespace core {

EventParams::EventParams(std::string_view type, Clip& parent, Handler fun)
    : type(type),
      parent(parent.weak_from_this()),
      fun(std::move(fun)),
      global_(parent.module().globalDispatcher(type)) {
    add_event();
}

void EventParams::add_event() {
    // `acting` makes repeated calls harmless: a second add or remove does nothing.
    if (std::exchange(acting, true)) return;
    if (auto* events = dispatcher()) events->addEventListener(type, fun);
}

void EventParams::removeEvent() {
    if (!std::exchange(acting, false)) return;
    if (auto* events = dispatcher()) events->removeEventListener(type, fun);
}

EventDispatcher* EventParams::dispatcher() const {
    if (global_) return global_;
    const auto target = parent.lock();
    return target ? &target->eventDispatcher : nullptr;
}

}  // namespace core
