/*
 * Checks which pairs of bodies meet, what they do to each other and which events the listeners
 * hear. The fixture records the contacts of tagged bodies, and the tests read that record by
 * partner and by event. Speeds are chosen so that a ball creeps up to a shape or passes several
 * within one step of 1/30 second. The last tests change the world during a contact or take a body
 * out before one.
 */
#include <functional>

#include "physics/test_world.h"

namespace platform::physics {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using ContactTest = TestWorld;

TEST_F(ContactTest, ASensorCrossesWhatItSensesAndBouncesOffTheRestAtAnySpeed) {
    const auto plank = add(Polygon::box(4, 100), {100, 0}, Motion::Locked);
    const auto loose = add(Polygon::box(4, 100), {200, 0});
    const auto wall = add(Polygon::box(30, 100), {300, 0}, Motion::Locked);
    loose->set_feelsGravity(false);
    wall->set_filter(SENSES_NOTHING);
    wall->set_material({.density = 0});

    for (const double speed : {30.0, 500.0, 2500.0, 30000.0}) {
        SCOPED_TRACE(speed);
        // The record is emptied because a new ball may get the address of the last one, and
        // partners are matched by address.
        heard.clear();
        const auto ball = shoot({0, 0}, {speed, 0});
        // At speed 30 the ball moves 1 a step and needs 300 - 15 - 8 = 277 steps to touch the
        // wall, which the limit of 400 allows. At 30000 a single step covers 1000, past all three
        // shapes, yet the order must hold.
        for (int left = 400; left > 0 && ball->velocity().x > 0; --left) step();
        EXPECT_THAT(partners(*ball, ContactEvent::Begin),
                    ElementsAre(plank.get(), loose.get(), wall.get()));
        EXPECT_THAT(ball->velocity(), IsNear(Vec2{-speed, 0}, speed / 1000));
        EXPECT_THAT(loose->position(), IsNear(Vec2{200, 0}, 1e-3));
    }
}

TEST_F(ContactTest, AFilterOrTheSensorFlagHoldsForTheShapesThatTheBodyHasAtTheCall) {
    const std::vector<std::pair<const char*, std::function<void(Body&)>>> settings{
        {"filter", [](Body& gate) { gate.set_filter({.collisionMask = 0, .sensorMask = 0}); }},
        {"sensor", [](Body& gate) { gate.makeSensor(); }}};
    for (const auto& [name, set] : settings) {
        SCOPED_TRACE(name);
        const auto gate = add(Polygon::box(4, 100), {100, 0}, Motion::Locked);
        set(*gate);
        // This shape comes after the setting and so keeps the default filter and stays solid. Its
        // near face is at 200 - 15 = 185, which stops a ball of radius 8 at 177. One step covers
        // about 17, hence the wide tolerance.
        gate->addShape(Polygon::box(30, 100).movedBy({100, 0}));
        const auto ball = add(Circle{8, {}}, {0, 0});
        ball->set_material({.elasticity = 1});
        ball->set_feelsGravity(false);
        ball->set_velocity({500, 0});
        for (int left = 60; left > 0 && ball->velocity().x > 0; --left) step();
        EXPECT_THAT(ball->position(), IsNear(Vec2{177, 0}, 20)) << "bounced off the later shape";
        EXPECT_LT(ball->velocity().x, 0);
    }
}

TEST_F(ContactTest, APairOfBodiesBeginsAndEndsOnceHoweverManyShapesMeet) {
    const auto pair = add(Polygon::box(30, 30), {100, 0}, Motion::Locked);
    // The shapes span 85 to 115 and 110 to 140, so the ball reaches the second before it has left
    // the first, and the two bodies are not apart in between.
    pair->addShape(Polygon::box(30, 30).movedBy({25, 0}));
    const auto ball = shoot({0, 0}, {300, 0});
    step(30);
    EXPECT_THAT(partners(*ball, ContactEvent::Begin), SizeIs(1));
    EXPECT_THAT(partners(*ball, ContactEvent::Ongoing), SizeIs(8));
    EXPECT_THAT(partners(*ball, ContactEvent::End), SizeIs(1));
    EXPECT_EQ(heard.back().event, ContactEvent::End);
}

TEST_F(ContactTest, FilteredUntaggedAndImmovablePairsAreNotHeard) {
    const auto wall = add(Polygon::box(30, 30), {0, 100}, Motion::Locked);
    const auto turning = add(Polygon::box(30, 30), {0, 100}, Motion::Kinematic);
    const auto ghost = add(Circle{8, {}}, {0, 50});
    ghost->set_filter({.collisionMask = 2});
    // Built by hand because the fixture's helper would tag it.
    Body untagged(*world);
    untagged.addShape(Polygon::box(10, 10));
    untagged.enterWorld();
    step(30);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_GT(ghost->position().y, 300);
    // The untagged body is still stopped by the wall: its top is at 85, and half the height of the
    // box leaves the centre at 80.
    EXPECT_NEAR(untagged.position().y, 80, 2);
}

TEST_F(ContactTest, AListenerMayAddAndDestroyBodies) {
    const auto first = add(Circle{5, {}}, {30, 0}, Motion::Locked);
    const auto second = add(Circle{5, {}}, {60, 0}, Motion::Locked);
    auto ball = shoot({0, 0}, {3000, 0});
    std::unique_ptr<Body> spawned;
    int calls = 0;
    const auto replace = world->listen(ContactEvent::Begin, tag, [&](const Contact&) {
        // The ball covers 100 a step and would meet both circles in the first one. The fixture's
        // listener was connected earlier and has noted the contact. Once the ball is gone, neither
        // the later listener nor the second circle hears of it.
        spawned = shoot({0, 500}, {300, 0});
        ball.reset();
    });
    const auto later = world->listen(ContactEvent::Begin, tag, [&](const Contact&) { ++calls; });
    step(2);
    EXPECT_THAT(heard, SizeIs(1));
    EXPECT_EQ(calls, 0);
    // The new ball moves 10 a step and has moved once in two steps, so it sits out the step in
    // which it was made.
    EXPECT_THAT(spawned->position(), IsNear(Vec2{10, 500}, 1e-3));
}

TEST_F(ContactTest, ABodyThatLeftTheWorldIsNeitherMovedNorMet) {
    // Left in the world, this circle would fall and would stand in the way of the ball, which
    // travels 100.
    const auto gone = add(Circle{20, {}}, {50, 0});
    const auto ball = shoot({0, 0}, {300, 0});
    gone->leaveWorld();
    step(10);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(gone->position(), (Vec2{50, 0}));
    EXPECT_THAT(world->bodies(), ElementsAre(ball.get()));
}

}  // namespace
}  // namespace platform::physics
