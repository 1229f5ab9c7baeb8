/*
 * Calls a bound member function through a variant of signatures, once a weak token has shown that
 * its object still exists.
 */
#include "core/events/handler.h"

namespace core {
namespace {

void call(Listener& object, void (Listener::*method)(), Event& /*event*/) {
    (object.*method)();
}

template <class EventClass>
void call(Listener& object, void (Listener::*method)(EventClass&), Event& event) {
    // Goes by the event's dynamic class: a method that takes Event gets any event, while one that
    // takes MouseEvent is skipped for an EventData.
    if (auto* typed = dynamic_cast<EventClass*>(&event)) (object.*method)(*typed);
}

}  // namespace

Handler::Handler(Listener& object, AnyMethod method) : object_(&object), method_(method) {
    if (!object.life_) object.life_ = std::make_shared<Listener::Life>();
    life_ = object.life_;
}

void Handler::operator()(Event& event) const {
    // An empty handler stops here too, since its token was never set.
    if (life_.expired()) return;
    std::visit([&](auto method) { call(*object_, method, event); }, method_);
}

bool Handler::operator==(const Handler& other) const {
    // A new object can have the address of a destroyed one.
    return object_ == other.object_ && method_ == other.method_ && expired() == other.expired();
}

}  // namespace core
