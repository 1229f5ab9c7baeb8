#include "platform/physics/body.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <span>

#include "platform/physics/engine.h"
#include "platform/physics/vector.h"
#include "platform/physics/world.h"

namespace platform::physics {
namespace {

constexpr double AREA_OF_UNIT_MASS = 1000;
constexpr double TURNS_SHED_AT_ONCE = 16;

b2Body* createBody(Engine& engine, Body& body) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.enabled = false;
    definition.userData.pointer = std::bit_cast<std::uintptr_t>(&body);
    return engine.world().CreateBody(&definition);
}

b2CircleShape engineShape(const Circle& circle) {
    b2CircleShape shape;
    shape.m_radius = static_cast<float>(circle.radius / PIXELS_PER_METRE);
    shape.m_p = toMetres(circle.centre);
    return shape;
}

b2PolygonShape engineShape(const Polygon& polygon) {
    std::array<b2Vec2, std::tuple_size_v<decltype(polygon.corners)>> corners;
    std::ranges::transform(polygon.corners, corners.begin(), toMetres);
    b2PolygonShape shape;
    shape.Set(corners.data(), corners.size());  // takes their hull, so a mirrored order is fine
    return shape;
}

void setMaterial(b2Fixture& fixture, const Material& material) {
    constexpr double DENSITY_UNIT = PIXELS_PER_METRE * PIXELS_PER_METRE / AREA_OF_UNIT_MASS;
    fixture.SetDensity(static_cast<float>(material.density * DENSITY_UNIT));
    fixture.SetFriction(static_cast<float>(material.friction));
    fixture.SetRestitution(static_cast<float>(material.elasticity));
    fixture.SetRestitutionThreshold(0);  // at the default, slow bodies stop dead
}

void forEachFixture(b2Body& body, const auto& visit) {
    for (b2Fixture* each = body.GetFixtureList(); each; each = each->GetNext()) visit(*each);
}

/// `body` and what it holds rigid in the world: welds from it, and on from the free bodies; `body`
/// first.
std::vector<b2Body*> welded(b2Body& body) {
    std::vector<b2Body*> members{&body};
    for (std::size_t next = 0; next < members.size(); ++next) {
        const b2Body& from = *members[next];
        if (!from.IsEnabled() || (&from != &body && from.GetType() != b2_dynamicBody)) continue;
        for (const b2JointEdge* edge = from.GetJointList(); edge; edge = edge->next) {
            const bool isRigid = edge->joint->GetType() == e_weldJoint && edge->other->IsEnabled();
            if (isRigid && std::ranges::find(members, edge->other) == members.end()) {
                members.push_back(edge->other);
            }
        }
    }
    return members;
}

/// The kinematic body that carries a free body round on welds, if any.
const b2Body* carrierOf(b2Body& body) {
    if (body.GetType() != b2_dynamicBody) return nullptr;
    const auto members = welded(body);
    const auto carrier = std::ranges::find(members, b2_kinematicBody, &b2Body::GetType);
    return carrier == members.end() ? nullptr : *carrier;
}

/// Keeps the moment of inertia about the new centre what the shapes give about that point.
void moveCentre(b2MassData& data, const b2Vec2& centre) {
    data.I += 2 * data.mass * b2Dot(centre, centre - data.center);  // it is told about the origin
    data.center = centre;
}

}  // namespace

Body::Body(World& world, BodyOwner* owner)
    : engine_(world.engine_), body_(createBody(*engine_, *this)), owner_(owner) {}

Body::~Body() {
    engine_->contacts().forget(*this);
    const auto members = welded(*body_);
    engine_->world().DestroyBody(body_);
    for (b2Body* member : std::span(members).subspan(1)) bodyOf(*member).updateMass();
}

bool Body::hasTag(Tag tag) const {
    return std::ranges::find(tags_, tag) != tags_.end();
}

void Body::enterWorld() {
    body_->SetEnabled(true);
    updateWeldedMasses();
}

void Body::leaveWorld() {
    const auto members = welded(*body_);
    body_->SetEnabled(false);
    for (b2Body* member : members) bodyOf(*member).updateMass();
    engine_->contacts().forget(*this);
}

bool Body::isInWorld() const {
    return body_->IsEnabled();
}

Motion Body::motion() const {
    if (body_->GetType() == b2_dynamicBody) return Motion::Free;
    return body_->GetType() == b2_staticBody ? Motion::Locked : Motion::Kinematic;
}

void Body::set_motion(Motion motion) {
    const b2BodyType unfree = motion == Motion::Locked ? b2_staticBody : b2_kinematicBody;
    body_->SetType(motion == Motion::Free ? b2_dynamicBody : unfree);
    updateWeldedMasses();
}

void Body::addShape(const Shape& shape) {
    const auto attach = [this](const auto& kind) {
        const auto made = engineShape(kind);
        return body_->CreateFixture(&made, 0);
    };
    b2Fixture& fixture = *std::visit(attach, shape);
    fixture.GetUserData().pointer = shapes_.size();
    setMaterial(fixture, {});
    shapes_.push_back(shape);
    conducts_.emplace_back();
    updateMass();
}

void Body::set_material(const Material& material) {
    forEachFixture(*body_, [&](b2Fixture& fixture) { setMaterial(fixture, material); });
    updateMass();
}

void Body::set_filter(const Filter& filter) {
    for (Conduct& conduct : conducts_) conduct.filter = filter;
    refilter();
}

void Body::makeSensor() {
    for (Conduct& conduct : conducts_) conduct.isSensor = true;
    body_->SetBullet(true);
    refilter();
}

void Body::refilter() {
    forEachFixture(*body_, [](b2Fixture& fixture) { fixture.Refilter(); });
}

double Body::mass() const {
    // Summed here, since Box2D gives a body that is not free no mass.
    double total = 0;
    forEachFixture(*body_, [&](const b2Fixture& fixture) {
        b2MassData data{};
        fixture.GetMassData(&data);
        total += data.mass;
    });
    return fixedMass_.value_or(total);
}

void Body::fixMass(double mass) {
    fixedMass_ = mass;
    updateMass();
}

// Box2D moves a mass centre along a straight line through each sub-step. A free body that welds
// hold to a turning kinematic body so drifts outwards by the depth of the chord, and the welds pull
// it back in a pass that Box2D ends once each joint is within its slop of 2 degrees: what the later
// welds of a chain correct is left in the earlier ones, and the elbow of a fast arm gave by a
// degree. With its mass centre on the carrier's axis the body only turns, which a sub-step does
// exactly. Welded to a kinematic body, it has no motion of its own to lose.
void Body::updateMass() {
    body_->ResetMassData();
    const b2Body* carrier = carrierOf(*body_);
    ownCentre_.reset();
    if (!fixedMass_ && !carrier) return;
    b2MassData data{};
    body_->GetMassData(&data);
    if (fixedMass_) {
        const auto mass = static_cast<float>(*fixedMass_);
        data.I += (mass - data.mass) * data.center.LengthSquared();  // it is told about the origin
        data.mass = mass;
    }
    if (carrier) {
        ownCentre_ = toPixels(data.center);
        moveCentre(data, body_->GetLocalPoint(carrier->GetPosition()));
    }
    body_->SetMassData(&data);
}

void Body::updateWeldedMasses() {
    for (b2Body* member : welded(*body_)) bodyOf(*member).updateMass();
}

void Body::set_feelsGravity(bool feels) {
    body_->SetGravityScale(feels ? 1 : 0);
    body_->SetAwake(true);
}

Vec2 Body::position() const {
    return toPixels(body_->GetPosition());
}

void Body::set_position(Vec2 position) {
    body_->SetTransform(toMetres(position), body_->GetAngle());
    body_->SetAwake(true);
}

double Body::rotation() const {
    return shedRotation_ + body_->GetAngle();
}

void Body::set_rotation(double radians) {
    body_->SetTransform(body_->GetPosition(), static_cast<float>(radians - shedRotation_));
    body_->SetAwake(true);
}

Vec2 Body::velocity() const {
    if (!ownCentre_) return toPixels(body_->GetLinearVelocity());
    return toPixels(body_->GetLinearVelocityFromLocalPoint(toMetres(*ownCentre_)));
}

void Body::set_velocity(Vec2 velocity) {
    b2Vec2 metres = toMetres(velocity);
    // Box2D's velocity is that of the centre that it was told, which may be the carrier's axis.
    if (ownCentre_) {
        const b2Vec2 ownCentre = body_->GetWorldPoint(toMetres(*ownCentre_));
        metres -= b2Cross(body_->GetAngularVelocity(), ownCentre - body_->GetWorldCenter());
    }
    body_->SetLinearVelocity(metres);
}

double Body::spin() const {
    return body_->GetAngularVelocity();
}

void Body::set_spin(double radiansPerSecond) {
    body_->SetAngularVelocity(static_cast<float>(radiansPerSecond));
}

void Body::applyImpulse(Vec2 impulse) {
    body_->ApplyLinearImpulseToCenter(toMetres(impulse), true);
}

Vec2 Body::toWorld(Vec2 local) const {
    return sum(position(), turned(local, rotation()));
}

// Box2D keeps angles as floats, which grow too coarse for a sub-step within hours of spinning.
// Joints compare angles, so all that is joined together sheds the same turns.
void Body::shedWholeTurns() {
    constexpr double LIMIT = TURNS_SHED_AT_ONCE * 2 * std::numbers::pi;
    if (std::abs(body_->GetAngle()) < LIMIT) return;
    const double shed = std::copysign(LIMIT, body_->GetAngle());
    for (Body* member : assembly()) {
        const double rotation = member->rotation();
        member->shedRotation_ += shed;
        member->set_rotation(rotation);
    }
}

std::vector<Body*> Body::assembly() {
    std::vector<Body*> members{this};
    for (std::size_t next = 0; next < members.size(); ++next) {
        for (b2JointEdge* edge = members[next]->body_->GetJointList(); edge; edge = edge->next) {
            Body* other = &bodyOf(*edge->other);
            if (std::ranges::find(members, other) == members.end()) members.push_back(other);
        }
    }
    return members;
}

}  // namespace platform::physics
