/*
 * Passes each contact from the physics world to the nodes of both bodies. Three listeners, one per
 * event kind, hand route() the matching Physics hook, and route() calls it on each side with that
 * side's own body first.
 */
#include "game/app/physics/collision_manager.h"

#include "game/app/physics/physics.h"

namespace game {
namespace {

using physics::Contact;
using physics::ContactEvent;

void route(const Contact& notice, void (Physics::*hook)(const Collision&)) {
    auto* const a = dynamic_cast<Physics*>(notice.first.owner());
    auto* const b = dynamic_cast<Physics*>(notice.second.owner());
    if (!a || !b) return;
    (a->*hook)({notice, notice.first, notice.second, *b});
    (b->*hook)({notice, notice.second, notice.first, *a});
}

void bodyes_collision_begin(const Contact& notice) {
    route(notice, &Physics::collisionBegin);
}
void bodyes_collision_end(const Contact& notice) {
    route(notice, &Physics::collisionEnd);
}
void bodyes_collision_ongoing(const Contact& notice) {
    route(notice, &Physics::collisionOngoing);
}

}  // namespace

// TYPE_ALL must be made first because the listeners use it, which its place as the first member in
// the class ensures.
CollisionManager::CollisionManager(physics::World& world)
    : TYPE_ALL(world.makeTag()),
      listener_begin(world.listen(ContactEvent::Begin, TYPE_ALL, bodyes_collision_begin)),
      listener_end(world.listen(ContactEvent::End, TYPE_ALL, bodyes_collision_end)),
      listener_ongoing(world.listen(ContactEvent::Ongoing, TYPE_ALL, bodyes_collision_ongoing)) {}

}  // namespace game
