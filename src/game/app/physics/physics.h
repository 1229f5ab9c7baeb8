#pragma once

#include <memory>

#include "core/display/common/node.h"
#include "game/app/physics/groups.h"
#include "game/app/physics/vectors.h"
#include "platform/physics/body.h"

namespace game {

class Physics;

/// A contact, as one of its two sides sees it.
struct Collision {
    const physics::Contact& notice;
    physics::Body& own;
    physics::Body& other;
    Physics& otherNode;
};

/// A node under `Game` that owns one body and follows it after every step. Once the body exists,
/// only moving the body moves the node. A parent with a negative `scaleX` mirrors the body too.
class Physics : public core::Node, public physics::BodyOwner {
public:
    static constexpr physics::Motion STATIC = physics::Motion::Locked;
    static constexpr physics::Motion DYNAMIC = physics::Motion::Free;
    static constexpr physics::Motion KINEMATIC = physics::Motion::Kinematic;

    void createBody(physics::Motion type);
    /// Locking stops a body of either kind, and freeing gives it back the kind it had.
    void setType(physics::Motion type);
    /// Moved first, then turned about the body's origin, then scaled as the parent is.
    void addPolygon(double width, double height, double degrees, double x = 0, double y = 0);
    void addCircle(double radius, int x = 0, int y = 0);
    /// The body enters the world at this point of the node's own space.
    void addToSpace(double x = 0, double y = 0);

    /// The engine knows one friction, and takes the dynamic one.
    void setMaterials(double elasticity = 0, double dynamicFriction = 1, double staticFriction = 2,
                      double density = 1, double rollingFriction = 0.001);
    void setFilter(std::int32_t collisionGroup = 1, std::int32_t collisionMask = Group::ALL,
                   std::int32_t sensorGroup = 1, std::int32_t sensorMask = Group::ALL);
    void setSensor() { body->makeSensor(); }
    void setMass(double mass) { body->fixMass(mass); }
    double getMass() const { return body->mass(); }
    void setNotGravity() { body->set_feelsGravity(false); }
    void setDefGravity() { body->set_feelsGravity(true); }

    void setRotation(double degrees);
    /// Spins the body at `value` x 180 / pi radians per second.
    void setRoration(double value);
    /// Deflects the velocity. This is no rotation: it may change the speed as well.
    void setAngle(double radians);
    void applyImpulseByPoint(core::Point from, core::Point to, double length);
    /// Acts on the centre of mass, whatever the point.
    void applyImpulse(Vec2 impulse, core::Point /*point*/) { body->applyImpulse(impulse); }

    /// These run inside the world's step, and may change the world and the scene.
    virtual void collisionBegin(const Collision& /*collision*/) {}
    virtual void collisionEnd(const Collision& /*collision*/) {}
    virtual void collisionOngoing(const Collision& /*collision*/) {}

    std::unique_ptr<physics::Body> body;

protected:
    void addToRoot(core::Event& event) override;
    void removeFromRoot(core::Event& event) override;
    virtual void updateBefore(core::Event& /*event*/) {}
    virtual void updateAfter(core::Event& event);

private:
    /// -1 under a mirrored parent, where body and node turn in opposite senses, else 1.
    double turningSense() const { return parent->scaleX < 0 ? -1 : 1; }

    bool isKinematic = false;
};

}  // namespace game
