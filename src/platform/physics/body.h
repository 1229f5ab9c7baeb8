#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/contact.h"
#include "platform/physics/shape.h"

class b2Body;

namespace platform::physics {

class Engine;
class World;

enum class Motion {
    /// Gravity, contacts and joints move it.
    Free,
    /// Immovable, whatever its density.
    Locked,
    /// Moves by its own velocity and spin alone.
    Kinematic,
};

/// The base of whatever a body leads back to.
class BodyOwner {
public:
    virtual ~BodyOwner() = default;
};

/// A rigid body, in pixels, radians and seconds. It starts free and outside its world, and may be
/// changed or destroyed at any time: in a contact listener too, and after its world.
/// Two bodies make a contact only when at least one of them is free.
class Body {
public:
    explicit Body(World& world, BodyOwner* owner = nullptr);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    BodyOwner* owner() const { return owner_; }
    void addTag(Tag tag) { tags_.push_back(tag); }
    bool hasTag(Tag tag) const;

    void enterWorld();
    /// Contacts that are still to be delivered are dropped, and its joints stop acting.
    void leaveWorld();
    bool isInWorld() const;

    Motion motion() const;
    /// Locking also stops the body.
    void set_motion(Motion motion);

    /// A new shape has the default material and filter, and is no sensor.
    void addShape(const Shape& shape);
    const std::vector<Shape>& shapes() const { return shapes_; }
    // These three are for the shapes that the body has now.
    void set_material(const Material& material);
    void set_filter(const Filter& filter);
    /// A sensor passes through what it senses, and misses none of it at any speed. It still
    /// collides with the rest.
    void makeSensor();
    /// Of a shape, counted in the order in which they were added.
    const Filter& filter(std::size_t shape) const { return conducts_.at(shape).filter; }
    bool isSensor(std::size_t shape) const { return conducts_.at(shape).isSensor; }

    double mass() const;
    /// The moment of inertia stays what the shapes make it.
    void fixMass(double mass);
    void set_feelsGravity(bool feels);

    Vec2 position() const;
    void set_position(Vec2 position);
    /// Counts whole turns too.
    double rotation() const;
    void set_rotation(double radians);
    /// Of the mass centre that its shapes give it.
    Vec2 velocity() const;
    /// Of the same centre. A velocity that is not finite stops it.
    void set_velocity(Vec2 velocity);
    double spin() const;
    void set_spin(double radiansPerSecond);
    /// Acts on the centre of mass.
    void applyImpulse(Vec2 impulse);

    /// Where a point of the body's own frame lies in the world.
    Vec2 toWorld(Vec2 local) const;

private:
    friend class Joint;
    friend class World;

    void updateMass();
    /// Of this body and of all that it holds rigid through welds.
    void updateWeldedMasses();
    void refilter();
    void shedWholeTurns();
    std::vector<Body*> assembly();

    std::shared_ptr<Engine> engine_;
    b2Body* body_;
    BodyOwner* owner_;
    std::vector<Tag> tags_;
    /// How a shape meets others.
    struct Conduct {
        Filter filter;
        bool isSensor = false;
    };

    std::vector<Shape> shapes_;
    std::vector<Conduct> conducts_;  // one for each shape
    std::optional<double> fixedMass_;
    /// Where the shapes put the mass centre, in the body's own frame, while a carrier's axis holds
    /// it instead.
    std::optional<Vec2> ownCentre_;
    /// The whole turns, in radians, that the engine's own angle leaves out.
    double shedRotation_ = 0;
};

}  // namespace platform::physics
