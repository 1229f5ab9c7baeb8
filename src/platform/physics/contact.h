#pragma once

namespace platform::physics {

class Body;

/// Marks the bodies whose contacts a listener hears.
enum class Tag : int {};

enum class ContactEvent { Begin, Ongoing, End };

/// Two bodies that touch or sense each other, in no particular order.
struct Contact {
    Body& first;
    Body& second;
};

}  // namespace platform::physics
