#pragma once

#include <memory>

#include "platform/physics/body.h"

class b2Joint;
struct b2JointDef;

namespace platform::physics {

/// A tie between two bodies of one world. It holds until it, or either body, is destroyed, and may
/// outlive them and the world.
class Joint {
public:
    /// Keeps a point of the world fixed in both bodies, and `second` turned by `angle` from
    /// `first`.
    static Joint weld(Body& first, Body& second, Vec2 anchor, double angle);
    /// Keeps a point of the world fixed in both bodies, which turn about it with a little friction.
    static Joint pivot(Body& first, Body& second, Vec2 anchor);

    Joint(Joint&&) = default;
    Joint& operator=(Joint&&) = default;
    ~Joint() = default;

    bool holds() const;
    /// How far the bodies have pulled the anchor apart, in pixels.
    double gap() const;

private:
    friend class AngleLimit;
    friend class DragJoint;
    friend class Engine;
    struct Link;

    Joint(Body& first, Body& second, b2JointDef& definition);
    static Joint spring(Body& fixed, Body& body, Vec2 anchor);
    /// Box2D is about to destroy the joint along with one of its bodies.
    static void orphan(b2Joint& joint);

    std::shared_ptr<Link> link_;
};

/// While it lives, bounds the rotation of a pivot's second body minus that of its first.
class AngleLimit {
public:
    AngleLimit(const Joint& pivot, double lower, double upper);
    AngleLimit(AngleLimit&&) = default;
    AngleLimit& operator=(AngleLimit&&) = delete;
    ~AngleLimit();

private:
    std::weak_ptr<Joint::Link> pivot_;
};

/// A soft pivot that pulls one point of a body towards a moving point of the world. A locked body
/// stays where it is until it is freed.
class DragJoint {
public:
    explicit DragJoint(World& world);

    void grab(Body& body, Vec2 point) { spring_ = Joint::spring(fixed_, body, point); }
    /// Does nothing unless the joint is active.
    void moveTo(Vec2 point);
    void release() { spring_.reset(); }
    bool isActive() const { return spring_ && spring_->holds(); }

private:
    Body fixed_;
    std::optional<Joint> spring_;
};

}  // namespace platform::physics
