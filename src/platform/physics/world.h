#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/physics/contact.h"
#include "platform/physics/shape.h"
#include "platform/signal.h"

namespace platform::physics {

class Engine;

struct Ray {
    Vec2 origin;
    Vec2 direction;
    double maxDistance = 0;
};

/// A space of rigid bodies, in pixels and seconds. The same calls give the same motion.
class World {
public:
    explicit World(Vec2 gravity);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World() = default;

    /// Moves the bodies, then tells the listeners of the step's contacts: those that began, in
    /// order and once per pair of bodies, and after them those that go on or have ended.
    void step(double seconds, int velocityIterations, int positionIterations);

    Tag makeTag() { return Tag{tagCount_++}; }
    /// Hears the contacts between two bodies that both carry the tag. A listener may do anything to
    /// the world except step it.
    Subscription listen(ContactEvent event, Tag tag, std::function<void(const Contact&)> listener);

    /// The body of every shape that the ray enters from outside and the filter collides with.
    std::vector<Body*> rayCast(const Ray& ray, const Filter& filter) const;
    std::vector<Body*> bodiesAt(Vec2 point) const;

    std::vector<Body*> bodies() const;
    /// A pivot's angle limit counts as a joint of its own.
    int jointCount() const;
    /// How long all steps so far have spent inside Box2D.
    std::chrono::nanoseconds engineTime() const { return engineTime_; }

private:
    friend class Body;

    std::shared_ptr<Engine> engine_;
    int tagCount_ = 0;
    std::chrono::nanoseconds engineTime_{};
};

}  // namespace platform::physics
