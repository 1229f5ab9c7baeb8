/*
 * Checks single bodies and the world's queries: motion modes, mass, bad velocities, placed shapes
 * and ray casts. Bodies come from the fixture's helpers, and time moves in steps of 1/30 second
 * under a gravity of 600. Expected positions can therefore be worked out by hand, with y growing
 * downwards.
 */
#include <limits>
#include <numbers>

#include "physics/test_world.h"

namespace platform::physics {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using BodyTest = TestWorld;

TEST_F(BodyTest, LockingStopsABodyUntilItIsFreed) {
    const auto body = add(Polygon::box(20, 20), {100, 100});
    body->set_velocity({50, 0});
    body->set_spin(3);
    body->set_motion(Motion::Locked);
    step(30);
    EXPECT_EQ(body->position(), (Vec2{100, 100}));
    EXPECT_EQ(body->rotation(), 0);

    body->set_motion(Motion::Free);
    step(30);
    // Locking has dropped the velocity and the spin, so the body falls from rest: 100 + 600 * 1 *
    // 1 / 2 = 400 after one second, with x unchanged.
    EXPECT_THAT(body->position(), IsNear(Vec2{100, 400}, 2));
}

TEST_F(BodyTest, MassComesFromAreaAndDensityUntilItIsFixed) {
    const auto body = add(Polygon::box(40, 50).movedBy({30, 0}), {}, Motion::Locked);
    // The area of 40 * 50 = 2000 gives a mass of 2 at the default density. Density 2 makes it 4,
    // so an impulse of 400 yields a velocity of 100.
    EXPECT_NEAR(body->mass(), 2, 1e-5);
    body->set_material({.density = 2});
    body->set_motion(Motion::Free);
    body->applyImpulse({400, 0});
    EXPECT_THAT(body->velocity(), IsNear(Vec2{100, 0}, 1e-3));

    body->fixMass(10);
    // Locking and freeing must not bring back the mass from the area: 400 / 10 = 40. The spin
    // stays 0 although the shape lies 30 off the origin, so the impulse acts at the centre of
    // mass.
    body->set_motion(Motion::Locked);
    body->set_motion(Motion::Free);
    body->applyImpulse({400, 0});
    EXPECT_EQ(body->mass(), 10);
    EXPECT_THAT(body->velocity(), IsNear(Vec2{40, 0}, 1e-3));
    EXPECT_EQ(body->spin(), 0);
}

TEST_F(BodyTest, AVelocityThatIsNotFiniteStopsTheBody) {
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        const auto ball = shoot({10, 10}, {100, 0});
        // The whole velocity is dropped, not just the bad part: a y of 1 would move the ball by
        // 1/30 in the step, beyond the tolerance.
        ball->set_velocity({bad, 1});
        step();
        EXPECT_THAT(ball->position(), IsNear(Vec2{10, 10}, 1e-3));
    }
}

TEST_F(BodyTest, AShapeTurnsAndMirrorsAboutTheBodysOrigin) {
    const auto square = Polygon::box(30, 30).movedBy({0, 40}).turnedBy(std::numbers::pi / 2);
    // The turn takes the centre from (0, 40) to (-40, 0) and the scaling mirrors it to (20, 0),
    // with a side of 15. In the world the square covers 112.5 to 127.5 in x and 92.5 to 107.5 in
    // y.
    const auto body = add(square.scaledBy(-0.5, 0.5), {100, 100}, Motion::Locked);
    EXPECT_THAT(world->bodiesAt({127, 107}), ElementsAre(body.get()));
    EXPECT_THAT(world->bodiesAt({128, 100}), IsEmpty());
    EXPECT_THAT(world->bodiesAt({80, 100}), IsEmpty());
}

TEST_F(BodyTest, ARayMeetsEveryAdmittedShapeFromOutsideWithinItsLength) {
    const auto around = add(Circle{10, {}}, {0, 0}, Motion::Locked);
    const auto near = add(Circle{10, {}}, {100, 0}, Motion::Locked);
    const auto otherGroup = add(Circle{10, {}}, {200, 0}, Motion::Locked);
    const auto behind = add(Polygon::box(10, 10), {300, 0}, Motion::Kinematic);
    const auto tooFar = add(Circle{10, {}}, {1020, 0}, Motion::Locked);
    const auto grown = add(Circle{10, {}}, {500, 0}, Motion::Locked);
    otherGroup->set_filter({.collisionGroup = 2});
    grown->set_filter({.collisionGroup = 2});
    grown->addShape(Circle{10, {}});  // in the default group

    // The ray passes through what it meets, but leaves out the circle it starts in and the one
    // whose edge lies at 1010. The direction's length of 5 does not stretch the reach of 1000. The
    // grown body counts through its second shape, added after the filter was set.
    EXPECT_THAT(world->rayCast({{0, 0}, {5, 0}, 1000}, {.collisionMask = 1}),
                UnorderedElementsAre(near.get(), behind.get(), grown.get()));
    EXPECT_THAT(world->rayCast({{0, 0}, {0, 0}, 1000}, {}), IsEmpty());
}

}  // namespace
}  // namespace platform::physics
