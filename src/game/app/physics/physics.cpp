/*
 * Ties a display node to a physics body. A subclass calls createBody(), adds shapes and then calls
 * addToSpace(); from then on updateAfter() copies the body's place and rotation to the node after
 * each step. Nodes work in degrees and the space of their parent, bodies in radians and global
 * coordinates, so the methods here convert between them.
 */
#include "game/app/physics/physics.h"

#include <cmath>

#include "core/utils/math_utils.h"
#include "game/app/game.h"

namespace game {

using core::MathUtils::DEG2RAD;
using core::MathUtils::RAD2DEG;

void Physics::createBody(physics::Motion type) {
    const Game& game = *findParent<Game>();
    body = std::make_unique<physics::Body>(*game.space, this);
    body->addTag(game.collision_manager->TYPE_ALL);
    setType(type);
}

void Physics::setType(physics::Motion type) {
    if (type == KINEMATIC) isKinematic = true;
    // A body made KINEMATIC, locked with STATIC and then set to DYNAMIC becomes KINEMATIC again.
    body->set_motion(type == DYNAMIC && isKinematic ? KINEMATIC : type);
}

void Physics::addPolygon(double width, double height, double degrees, double x, double y) {
    body->addShape(physics::Polygon::box(width, height)
                       .movedBy({x, y})
                       .turnedBy(degrees * DEG2RAD)
                       .scaledBy(parent->scaleX, parent->scaleY));
}

void Physics::addCircle(double radius, int x, int y) {
    // Unlike addPolygon(), this does not scale, so the caller scales the radius.
    body->addShape(physics::Circle{radius, toVec2(core::Point(x, y))});
}

void Physics::addToSpace(double x, double y) {
    body->set_position(toVec2(localToGlobal({x, y})));
    body->enterWorld();
}

void Physics::setMaterials(double elasticity, double dynamicFriction, double /*staticFriction*/,
                           double density, double /*rollingFriction*/) {
    body->set_material({elasticity, dynamicFriction, density});
}

void Physics::setFilter(std::int32_t collisionGroup, std::int32_t collisionMask,
                        std::int32_t sensorGroup, std::int32_t sensorMask) {
    body->set_filter({collisionGroup, collisionMask, sensorGroup, sensorMask});
}

void Physics::setRotation(double degrees) {
    // Under a mirrored parent 90 degrees becomes about -1.57 radians.
    body->set_rotation(turningSense() * degrees * DEG2RAD);
}

void Physics::setRoration(double value) {
    body->set_spin(value * RAD2DEG);
}

void Physics::setAngle(double radians) {
    const auto [vx, vy] = body->velocity();
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    body->set_velocity({vx * cos - vy * sin, vx * sin - vy * cos});
}

void Physics::applyImpulseByPoint(core::Point from, core::Point to, double length) {
    // Only the direction comes from the points, so their distance has no effect; the mass decides
    // the resulting speed.
    body->applyImpulse(physics::scaled(physics::unit(toVec2(to.subtract(from))), length));
}

void Physics::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    Game& game = *findParent<Game>();
    addEvent(game, Game::EVENT_UPDATE_AFTER, {this, &Physics::updateAfter});
    addEvent(game, Game::EVENT_UPDATE_BEFORE, {this, &Physics::updateBefore});
}

void Physics::removeFromRoot(core::Event& event) {
    Node::removeFromRoot(event);
    // The body only leaves the world here and stays owned by the node, so a collision hook that
    // removed the node can still read it.
    if (body) body->leaveWorld();
}

void Physics::updateAfter(core::Event& /*event*/) {
    if (!body) return;
    const core::Point place = parent->globalToLocal(toPoint(body->position()));
    set_x(place.x);
    set_y(place.y);
    set_rotation(turningSense() * body->rotation() * RAD2DEG);
}

}  // namespace game
