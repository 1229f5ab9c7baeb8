#pragma once

#include <memory>

#include "platform/geometry.h"
#include "platform/physics/contact_log.h"
#include "platform/physics/shape.h"

class b2Body;
class b2Fixture;
class b2World;
struct b2Vec2;

namespace platform::physics {

/// Box2D is tuned for things of 0.1 to 10 metres.
inline constexpr double PIXELS_PER_METRE = 100;

/// A vector that is not finite becomes zero: Box2D would abort on it.
b2Vec2 toMetres(Vec2 pixels);
Vec2 toPixels(const b2Vec2& metres);

Body& bodyOf(b2Body& body);
Body& bodyOf(b2Fixture& fixture);
const Filter& filterOf(b2Fixture& fixture);
/// At least one of them is a sensor, and their filters sense each other.
bool sense(b2Fixture& first, b2Fixture& second);

/// The inside of a `World`, for this layer only. The world, its bodies and its joints share it, so
/// they may be destroyed in any order.
class Engine {
public:
    explicit Engine(Vec2 gravity);
    ~Engine();

    b2World& world() { return *world_; }
    ContactLog& contacts() { return contacts_; }

private:
    class Callbacks;

    ContactLog contacts_;
    std::unique_ptr<Callbacks> callbacks_;
    std::unique_ptr<b2World> world_;
};

}  // namespace platform::physics
