/*
 * Ties Box2D to the layer above. It converts units, finds the `Body` and the shape index behind
 * Box2D's objects through their user data, and answers Box2D's callbacks: filters and sensor flags
 * decide which fixtures may meet, and each meeting goes to the contact log.
 */
#include "platform/physics/engine.h"

#include <box2d/box2d.h>

#include <bit>

#include "platform/physics/body.h"
#include "platform/physics/joint.h"

namespace platform::physics {

b2Vec2 toMetres(Vec2 pixels) {
    // At 100 pixels to the metre, (250, -50) becomes (2.5, -0.5).
    const b2Vec2 metres(static_cast<float>(pixels.x / PIXELS_PER_METRE),
                        static_cast<float>(pixels.y / PIXELS_PER_METRE));
    return metres.IsValid() ? metres : b2Vec2(0, 0);
}

Vec2 toPixels(const b2Vec2& metres) {
    return {metres.x * PIXELS_PER_METRE, metres.y * PIXELS_PER_METRE};
}

Body& bodyOf(b2Body& body) {
    // The user data must hold the address of the living `Body`, so it has to follow if that object
    // ever moves.
    return *std::bit_cast<Body*>(body.GetUserData().pointer);
}

Body& bodyOf(b2Fixture& fixture) {
    return bodyOf(*fixture.GetBody());
}

/// Its place among its body's shapes.
std::size_t shapeOf(b2Fixture& fixture) {
    return fixture.GetUserData().pointer;
}

const Filter& filterOf(b2Fixture& fixture) {
    return bodyOf(fixture).filter(shapeOf(fixture));
}

bool sense(b2Fixture& first, b2Fixture& second) {
    // Asked per shape, so one body may mix sensing and solid shapes.
    const bool either =
        bodyOf(first).isSensor(shapeOf(first)) || bodyOf(second).isSensor(shapeOf(second));
    return either && filterOf(first).senses(filterOf(second));
}

/// Box2D's own sensors are not swept, so a fast one would miss what it crosses. All fixtures are
/// solid instead, and the contact of a sensing pair is switched off before it is solved.
class Engine::Callbacks final : public b2ContactFilter,
                                public b2ContactListener,
                                public b2DestructionListener {
public:
    explicit Callbacks(ContactLog& log) : log_(log) {}

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // A sensing pair must pass even where the collision masks refuse it; otherwise Box2D makes
        // no contact and `BeginContact` never comes.
        return sense(*a, *b) || filterOf(*a).collidesWith(filterOf(*b));
    }

    void BeginContact(b2Contact* contact) override {
        log_.met({&bodyOf(*contact->GetFixtureA()), &bodyOf(*contact->GetFixtureB())});
    }

    void PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) override {
        // Box2D enables the contact again at its next update, so this has to be repeated in every
        // step.
        if (sense(*contact->GetFixtureA(), *contact->GetFixtureB())) contact->SetEnabled(false);
    }

    // Box2D frees the joint itself here. Clearing the pointer keeps the `Joint` from destroying it
    // a second time.
    void SayGoodbye(b2Joint* joint) override { Joint::orphan(*joint); }
    void SayGoodbye(b2Fixture* /*fixture*/) override {}

    ContactLog& log_;
};

// The order of the members matters: the callbacks refer to the log, and the world, declared last,
// is destroyed before the callbacks it points to.
Engine::Engine(Vec2 gravity)
    : callbacks_(std::make_unique<Callbacks>(contacts_)),
      world_(std::make_unique<b2World>(toMetres(gravity))) {
    world_->SetContactFilter(callbacks_.get());
    world_->SetContactListener(callbacks_.get());
    world_->SetDestructionListener(callbacks_.get());
}

Engine::~Engine() = default;

}  // namespace platform::physics
