#pragma once

#include "game/app/physics/vectors.h"
#include "platform/physics/world.h"

namespace game {

/// Hands every contact of the world to the nodes of both its bodies, one after the other. A contact
/// with a body that has no node reaches neither.
class CollisionManager {
public:
    explicit CollisionManager(physics::World& world);

    /// The tag that a body needs for its contacts to be heard.
    const physics::Tag TYPE_ALL;

private:
    platform::Subscription listener_begin;
    platform::Subscription listener_end;
    platform::Subscription listener_ongoing;
};

}  // namespace game
