#pragma once

#include <concepts>
#include <memory>
#include <variant>

#include "core/events/event.h"
#include "core/events/keyboard_event.h"
#include "core/events/mouse_event.h"

namespace core {

/// The base of every object whose member functions handle events. Its handlers end with it.
class Listener {
public:
    Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    virtual ~Listener() = default;

private:
    friend class Handler;

    struct Life {};
    std::shared_ptr<Life> life_;  ///< made with the first handler: most clips never have one
};

/// A member function bound to its object, as in `Handler(this, &Pad::onTap)`. The function takes
/// an event of any class, or nothing. Handlers of the same object and function are equal.
class Handler {
public:
    /// The empty handler, which does nothing.
    Handler() = default;

    template <std::derived_from<Listener> Object, class Base, class... EventClass>
    Handler(Object* object, void (Base::*method)(EventClass&...))
        : Handler(*object, static_cast<Method<EventClass...>>(method)) {
        static_assert(std::derived_from<Object, Base>, "not a member function of this object");
    }

    explicit operator bool() const { return object_ != nullptr; }
    /// Whether the object has been destroyed.
    bool expired() const { return object_ != nullptr && life_.expired(); }
    /// An event of another class than the function takes is passed over.
    void operator()(Event& event) const;
    bool operator==(const Handler& other) const;

private:
    template <class... EventClass>
    using Method = void (Listener::*)(EventClass&...);
    using AnyMethod = std::variant<Method<>, Method<Event>, Method<EventData>, Method<MouseEvent>,
                                   Method<KeyboardEvent>>;

    Handler(Listener& object, AnyMethod method);

    Listener* object_ = nullptr;
    AnyMethod method_;
    std::weak_ptr<Listener::Life> life_;
};

}  // namespace core
