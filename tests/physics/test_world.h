/*
 * Gives the physics tests a world with gravity, helpers that make tagged bodies, and a record of
 * the contacts between them. A body enters the world complete, the steps then move it, and three
 * listeners write down what it meets. The helpers hand ownership to the caller, so a body leaves
 * the test when its pointer is dropped.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "platform/physics/body.h"
#include "platform/physics/vector.h"
#include "platform/physics/world.h"

namespace platform::physics {

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return length(between(arg, expected)) <= tolerance;
}

/// A world with gravity that keeps a record of its contacts.
class TestWorld : public testing::Test {
protected:
    // The other masks keep their defaults, so such a body still collides; it just makes sensors
    // bounce instead of letting them through.
    static constexpr Filter SENSES_NOTHING{.sensorMask = 0};

    // The pointers may outlive their bodies, so they are fit for comparing but not for following.
    struct Heard {
        ContactEvent event;
        const Body* first;
        const Body* second;
    };

    TestWorld() {
        for (const auto event : {ContactEvent::Begin, ContactEvent::Ongoing, ContactEvent::End}) {
            // These are connected before a test can add its own, so a contact is on record by the
            // time a test's listener runs.
            listeners.push_back(world->listen(event, tag, [this, event](const Contact& contact) {
                heard.push_back({event, &contact.first, &contact.second});
            }));
        }
    }

    std::unique_ptr<Body> add(const Shape& shape, Vec2 position, Motion motion = Motion::Free) {
        auto body = std::make_unique<Body>(*world);
        body->addTag(tag);
        body->set_motion(motion);
        body->addShape(shape);
        // Shape and position are set before the body enters, so the world does not meet it half
        // built.
        body->set_position(position);
        body->enterWorld();
        return body;
    }

    /// A weightless, elastic sensor.
    std::unique_ptr<Body> shoot(Vec2 from, Vec2 velocity) {
        auto ball = add(Circle{8, {}}, from);
        ball->set_material({.elasticity = 1});
        ball->set_feelsGravity(false);
        // The flag reaches the shapes that exist at the call, so it has to follow the adding of
        // the circle.
        ball->makeSensor();
        ball->set_velocity(velocity);
        return ball;
    }

    void step(int times = 1) {
        // Thirty steps make one second.
        for (int done = 0; done < times; ++done) world->step(1.0 / 30, 30, 30);
    }

    /// The bodies that `body` had this event with, in order.
    std::vector<const Body*> partners(const Body& body, ContactEvent event) const {
        std::vector<const Body*> found;
        for (const Heard& each : heard) {
            if (each.event != event) continue;
            // The ball can be on either side of a contact, so both are tried.
            if (each.first == &body) found.push_back(each.second);
            if (each.second == &body) found.push_back(each.first);
        }
        return found;
    }

    // Declared first and so destroyed last, after the listeners and the record they write to.
    std::unique_ptr<World> world = std::make_unique<World>(Vec2{0, 600});
    Tag tag = world->makeTag();
    std::vector<Heard> heard;
    std::vector<Subscription> listeners;
};

}  // namespace platform::physics
