#include "platform/physics/joint.h"

#include <box2d/box2d.h>

#include <bit>

#include "platform/physics/engine.h"
#include "platform/physics/vector.h"

namespace platform::physics {
namespace {

// A torque of about an eighth of what gravity puts on a level arm. Without it, a limb that hangs
// free swings for ever.
constexpr float PIVOT_FRICTION = 0.5F;
constexpr float SPRING_HERTZ = 10;
constexpr float SPRING_DAMPING_RATIO = 1;

}  // namespace

/// Stays at one address, which the engine's joint remembers, however the `Joint` is moved.
struct Joint::Link {
    explicit Link(std::shared_ptr<Engine> engine) : engine(std::move(engine)) {}
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link() {
        if (!joint) return;
        Body& first = bodyOf(*joint->GetBodyA());
        Body& second = bodyOf(*joint->GetBodyB());
        const bool isWeld = joint->GetType() == e_weldJoint;
        engine->world().DestroyJoint(joint);
        if (!isWeld) return;
        first.updateWeldedMasses();
        second.updateWeldedMasses();
    }

    b2RevoluteJoint* asPivot() const {
        const bool isPivot = joint && joint->GetType() == e_revoluteJoint;
        return isPivot ? static_cast<b2RevoluteJoint*>(joint) : nullptr;
    }

    std::shared_ptr<Engine> engine;
    b2Joint* joint = nullptr;
};

Joint::Joint(Body& first, Body& second, b2JointDef& definition)
    : link_(std::make_shared<Link>(first.engine_)) {
    definition.bodyA = first.body_;
    definition.bodyB = second.body_;
    definition.collideConnected = true;  // the filters alone decide
    definition.userData.pointer = std::bit_cast<std::uintptr_t>(link_.get());
    link_->joint = link_->engine->world().CreateJoint(&definition);
}

Joint Joint::weld(Body& first, Body& second, Vec2 anchor, double angle) {
    b2WeldJointDef definition;
    definition.Initialize(first.body_, second.body_, toMetres(anchor));
    definition.referenceAngle =
        static_cast<float>(angle + first.shedRotation_ - second.shedRotation_);
    Joint weld(first, second, definition);
    first.updateWeldedMasses();
    return weld;
}

Joint Joint::pivot(Body& first, Body& second, Vec2 anchor) {
    b2RevoluteJointDef definition;
    definition.Initialize(first.body_, second.body_, toMetres(anchor));
    definition.referenceAngle = static_cast<float>(first.shedRotation_ - second.shedRotation_);
    definition.enableMotor = true;  // a motor of speed 0 is a brake
    definition.maxMotorTorque = PIVOT_FRICTION;
    return {first, second, definition};
}

Joint Joint::spring(Body& fixed, Body& body, Vec2 anchor) {
    b2MouseJointDef definition;
    definition.target = toMetres(anchor);
    definition.maxForce = b2_maxFloat;
    // From the mass of the shapes, since Box2D gives a locked body none. A spring made from that
    // would pin the body where it was grabbed once it is freed.
    const double mass = body.mass();
    const double omega = 2 * b2_pi * SPRING_HERTZ;
    definition.stiffness = static_cast<float>(mass * omega * omega);
    definition.damping = static_cast<float>(2 * mass * SPRING_DAMPING_RATIO * omega);
    return {fixed, body, definition};
}

void Joint::orphan(b2Joint& joint) {
    std::bit_cast<Link*>(joint.GetUserData().pointer)->joint = nullptr;
}

bool Joint::holds() const {
    return link_ && link_->joint;
}

double Joint::gap() const {
    if (!holds()) return 0;
    return length(toPixels(link_->joint->GetAnchorB() - link_->joint->GetAnchorA()));
}

AngleLimit::AngleLimit(const Joint& pivot, double lower, double upper) : pivot_(pivot.link_) {
    if (b2RevoluteJoint* joint = pivot.link_->asPivot()) {
        joint->SetLimits(static_cast<float>(lower), static_cast<float>(upper));
        joint->EnableLimit(true);
    }
}

AngleLimit::~AngleLimit() {
    const auto link = pivot_.lock();
    if (b2RevoluteJoint* joint = link ? link->asPivot() : nullptr) joint->EnableLimit(false);
}

DragJoint::DragJoint(World& world) : fixed_(world) {
    fixed_.set_motion(Motion::Locked);
    fixed_.enterWorld();
}

void DragJoint::moveTo(Vec2 point) {
    if (!spring_ || !spring_->holds()) return;
    static_cast<b2MouseJoint*>(spring_->link_->joint)->SetTarget(toMetres(point));
}

}  // namespace platform::physics
