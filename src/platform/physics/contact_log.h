#pragma once

#include <vector>

#include "platform/physics/contact.h"
#include "platform/signal.h"

namespace platform::physics {

/// Gathers what meets during a step, and tells of it afterwards, once per pair of bodies. The
/// engine's own callbacks come per pair of shapes, and at a time when the world cannot be changed.
class ContactLog {
public:
    struct Pair {
        Body* first;
        Body* second;
        bool operator==(const Pair& other) const;
    };

    /// Loses its bodies as soon as one of them leaves the world.
    struct Notice {
        ContactEvent event;
        Pair pair;
        bool isVoid() const { return pair.first == nullptr; }
    };

    void met(Pair pair);
    /// Ends a step, given the pairs that touch at its end.
    void deliver(const std::vector<Pair>& touching);
    /// Nothing more is told of this body, not even the end of its contacts.
    void forget(const Body& body);

    Signal<const Notice&> noticed;

private:
    std::vector<Pair> inContact_;
    std::vector<Notice> notices_;
};

}  // namespace platform::physics
