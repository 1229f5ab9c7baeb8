/*
 * Steps the simulation and answers questions about it. A step runs Box2D in several parts, then
 * lets the contact log tell its listeners, who by then find the world unlocked and free to change.
 * The queries walk Box2D's lists or cast a ray, and give back the `Body` behind what they find.
 */
#include "platform/physics/world.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/body.h"
#include "platform/physics/engine.h"
#include "platform/physics/vector.h"

namespace platform::physics {
namespace {

// In one engine step of 1/30 s a struck chain of pivots opens by 50 px; eight bring that down to
// 8 px. (A welded arm on its turning box no longer needs them: see `Body::updateMass`.)
constexpr int SUB_STEPS = 8;

// Two bodies that touch with several shapes appear several times, which does no harm: `deliver`
// only asks whether a pair is present.
std::vector<ContactLog::Pair> touchingPairs(b2World& world) {
    std::vector<ContactLog::Pair> pairs;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D lists a contact as soon as the bounding boxes overlap, which may be before the
        // shapes themselves touch.
        if (!contact->IsTouching()) continue;
        pairs.push_back({&bodyOf(*contact->GetFixtureA()), &bodyOf(*contact->GetFixtureB())});
    }
    return pairs;
}

struct BodiesOnRay final : b2RayCastCallback {
    explicit BodiesOnRay(const Filter& filter) : filter(filter) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& /*point*/, const b2Vec2& /*normal*/,
                        float /*fraction*/) override {
        // Box2D reports fixtures in no order of distance, and a body is added once for each of its
        // shapes that is hit.
        if (filter.collidesWith(filterOf(*fixture))) found.push_back(&bodyOf(*fixture));
        return 1;  // the ray keeps its full length
    }

    const Filter& filter;
    std::vector<Body*> found;
};

bool covers(const b2Body& body, const b2Vec2& point) {
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->TestPoint(point)) return true;
    }
    return false;
}

bool hasAngleLimit(const b2Joint& joint) {
    return joint.GetType() == e_revoluteJoint &&
           static_cast<const b2RevoluteJoint&>(joint).IsLimitEnabled();
}

}  // namespace

World::World(Vec2 gravity) : engine_(std::make_shared<Engine>(gravity)) {}

void World::step(double seconds, int velocityIterations, int positionIterations) {
    const auto engine = engine_;  // a listener may destroy this world
    b2World& world = engine->world();
    const auto start = std::chrono::steady_clock::now();
    for (int done = 0; done < SUB_STEPS; ++done) {
        // A step of 1/30 s becomes eight of 1/240 s. The iteration counts apply to each part, not
        // to the whole.
        world.Step(static_cast<float>(seconds / SUB_STEPS), velocityIterations, positionIterations);
    }
    // Added up before the listeners run, since one of them may destroy this world and the field
    // with it.
    engineTime_ += std::chrono::steady_clock::now() - start;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_kinematicBody) bodyOf(*body).shedWholeTurns();
    }
    // The pairs are gathered before the first listener runs. Nothing may touch `this` after this
    // call.
    engine->contacts().deliver(touchingPairs(world));
}

Subscription World::listen(ContactEvent event, Tag tag,
                           std::function<void(const Contact&)> listener) {
    return engine_->contacts().noticed.connect(
        [event, tag, listener = std::move(listener)](const ContactLog::Notice& notice) {
            // An earlier listener of the same delivery may have removed a body, which leaves null
            // pointers, so this test must come before they are followed.
            if (notice.event != event || notice.isVoid()) return;
            const Contact contact{*notice.pair.first, *notice.pair.second};
            if (contact.first.hasTag(tag) && contact.second.hasTag(tag)) listener(contact);
        });
}

std::vector<Body*> World::rayCast(const Ray& ray, const Filter& filter) const {
    const b2Vec2 from = toMetres(ray.origin);
    // Direction (3, 4) with a distance of 200 leads 120 pixels right and 160 down, whatever the
    // length of the direction.
    const b2Vec2 to = from + toMetres(scaled(unit(ray.direction), ray.maxDistance));
    BodiesOnRay bodies(filter);
    // Box2D asserts that a ray has a length. A zero direction or distance, or one that is not
    // finite, makes both ends equal and finds nothing.
    if (b2DistanceSquared(from, to) > 0) engine_->world().RayCast(&bodies, from, to);
    return std::move(bodies.found);
}

std::vector<Body*> World::bodiesAt(Vec2 point) const {
    // Starts from the enabled bodies, so a disabled one is not found even if its shapes cover the
    // point.
    std::vector<Body*> found = bodies();
    std::erase_if(found, [&](Body* body) { return !covers(*body->body_, toMetres(point)); });
    return found;
}

std::vector<Body*> World::bodies() const {
    std::vector<Body*> found;
    for (b2Body* body = engine_->world().GetBodyList(); body; body = body->GetNext()) {
        if (body->IsEnabled()) found.push_back(&bodyOf(*body));
    }
    return found;
}

int World::jointCount() const {
    int count = 0;
    for (b2Joint* joint = engine_->world().GetJointList(); joint; joint = joint->GetNext()) {
        // Two welds and a pivot with a limit count as 4.
        count += hasAngleLimit(*joint) ? 2 : 1;
    }
    return count;
}

}  // namespace platform::physics
