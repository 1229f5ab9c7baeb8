/*
 * Checks that welds, pivots, angle limits and drag joints hold bodies together, let go cleanly and
 * survive being destroyed in any order. Most tests share a kinematic hub at the origin, which
 * moves as it is told, and a free arm that reaches out from it. A joint lasts as long as its
 * object, so a test ends one by resetting or clearing it and then watches the body move freely.
 * Gravity stays on throughout.
 */
#include "platform/physics/joint.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numbers>
#include <optional>

#include "physics/test_world.h"

namespace platform::physics {
namespace {

class JointTest : public TestWorld {
protected:
    // The arm covers 0 to 100 in x and overlaps the hub, so without this filter the two would push
    // each other apart while a joint holds them.
    JointTest() { arm->set_filter({.collisionMask = 0}); }

    std::unique_ptr<Body> hub = add(Polygon::box(20, 20), {0, 0}, Motion::Kinematic);
    std::unique_ptr<Body> arm = add(Polygon::box(100, 10), {50, 0});
};

TEST_F(JointTest, AWeldedArmFollowsItsHubForThousandsOfTurns) {
    constexpr double SPIN = 11;
    constexpr int SECONDS = 1200;
    const Joint weld = Joint::weld(*arm, *hub, {0, 0}, 0);
    hub->set_spin(SPIN);
    // 36000 steps turn the hub by 11 * 1200 = 13200 radians, about 2100 turns. The rotation counts
    // on without wrapping, so the two angles can be compared directly.
    step(30 * SECONDS);
    EXPECT_NEAR(arm->rotation(), SPIN * SECONDS, 1);
    EXPECT_THAT(arm->toWorld({50, 0}), IsNear(hub->toWorld({100, 0}), 1));
}

TEST_F(JointTest, AChainOfWeldsKeepsItsBendsOnAFastHubAndLetsGoWhole) {
    constexpr double SPIN = 11.5;
    constexpr double BEND = 0.33;
    std::vector<std::unique_ptr<Body>> links;
    std::vector<Joint> welds;
    Body* held = hub.get();
    for (const Vec2 centre : {Vec2{30, 0}, {70, 0}, {100, 10}}) {
        // The shape lies 10 off the body's origin, so the centre of mass and the welded point
        // differ.
        links.push_back(add(Polygon::box(40, 8).movedBy({0, 10}), centre));
        links.back()->set_filter({.collisionMask = 0});
        links.back()->set_rotation(links.size() == 2 ? BEND : 0);
        welds.push_back(
            Joint::weld(*links.back(), *held, centre, held->rotation() - links.back()->rotation()));
        held = links.back().get();
    }
    hub->set_spin(SPIN);
    step(10);  // the links start still
    double worst = 0;
    for (int tick = 0; tick < 30; ++tick) {
        step();
        worst = std::max({worst, std::abs(links[1]->rotation() - links[0]->rotation() - BEND),
                          std::abs(links[2]->rotation() - links[1]->rotation() + BEND),
                          std::abs(links[0]->rotation() - hub->rotation())});
    }
    EXPECT_LT(worst, 0.0002);
    const Vec2 centre = links[2]->toWorld({0, 10});
    // A point carried round the origin moves at right angles to its radius, at the radius times
    // the spin. The velocity belongs to the centre of mass, so the point taken is (0, 10) in the
    // link.
    EXPECT_THAT(links[2]->velocity(),
                IsNear(scaled(turned(centre, std::numbers::pi / 2), SPIN), 0.5));

    welds.clear();
    const Vec2 velocity = links[2]->velocity();
    step(3);
    // Three steps are 0.1 second, in which the freed link keeps its velocity and falls by 600 *
    // 0.01 / 2 = 3.
    const Vec2 fallen = sum(scaled(velocity, 0.1), {0, 600 * 0.1 * 0.1 / 2});
    EXPECT_THAT(links[2]->toWorld({0, 10}), IsNear(sum(centre, fallen), 0.5));
}

TEST_F(JointTest, ACarriedBodyTakesTheVelocityOfTheCentreThatItReports) {
    const Joint weld = Joint::weld(*arm, *hub, {0, 0}, 0);
    hub->set_spin(2);
    step(3);
    for (const Vec2 velocity : {Vec2{0, 0}, Vec2{30, -40}}) {
        // The arm's centre lies 50 out on a hub turning at 2, so it moves at about 100 until this
        // call. What is read back must be the assigned velocity, without the hub's share added.
        arm->set_velocity(velocity);
        EXPECT_THAT(arm->velocity(), IsNear(velocity, 0.001));
    }
}

TEST_F(JointTest, APivotSwingsWithinItsLimitWhileTheLimitLives) {
    arm->set_rotation(0.2);  // the bounds are absolute, not counted from the pose at joining
    // Turning the arm about its own centre has moved its left end off the hub's centre, so the
    // joining point is worked out from the arm.
    const Joint pivot = Joint::pivot(*hub, *arm, arm->toWorld({-50, 0}));
    std::optional<AngleLimit> limit(std::in_place, pivot, -0.1, 0.5);
    step(60);
    // Gravity swings the arm down to the upper bound. Counted from the pose at joining, it would
    // rest at 0.2 + 0.5 = 0.7.
    EXPECT_NEAR(arm->rotation(), 0.5, 0.05);
    EXPECT_EQ(world->jointCount(), 2);

    limit.reset();
    step(15);
    EXPECT_GT(arm->rotation(), 1);
    EXPECT_LT(pivot.gap(), 1);
    EXPECT_EQ(world->jointCount(), 1);
}

TEST_F(JointTest, ADragJointPullsItsBodyUntilItIsReleased) {
    DragJoint drag(*world);
    drag.grab(*arm, {50, 0});
    drag.moveTo({300, -200});
    step(30);
    EXPECT_THAT(arm->position(), IsNear(Vec2{300, -200}, 2));

    drag.release();
    // A move after the release must have no effect. The arm falls from rest for one second, from
    // -200 to 100.
    drag.moveTo({0, 0});
    step(30);
    EXPECT_THAT(arm->position(), IsNear(Vec2{300, 100}, 4));
}

TEST_F(JointTest, ADragJointHoldsALockedBodyAndPullsItOnceItIsFreed) {
    arm->set_motion(Motion::Locked);
    DragJoint drag(*world);
    drag.grab(*arm, {50, 0});
    drag.moveTo({300, -200});
    step(30);
    // The lock wins over the pull, but the target is kept and takes effect as soon as the body is
    // freed.
    EXPECT_EQ(arm->position(), (Vec2{50, 0}));

    arm->set_motion(Motion::Free);
    step(30);
    EXPECT_THAT(arm->position(), IsNear(Vec2{300, -200}, 2));
}

TEST(JointLifetime, WorldBodiesAndJointsMayGoInAnyOrder) {
    // The permutations start from sorted order, so the loop runs through all 120 ways to destroy
    // the five objects.
    std::array order{0, 1, 2, 3, 4};
    do {
        std::optional<World> world(std::in_place, Vec2{0, 600});
        std::optional<Body> first(std::in_place, *world);
        std::optional<Body> second(std::in_place, *world);
        std::optional pivot(Joint::pivot(*first, *second, {}));
        std::optional<AngleLimit> limit(std::in_place, *pivot, 0, 1);
        const std::array<std::function<void()>, 5> destroy{
            [&] { world.reset(); }, [&] { first.reset(); }, [&] { second.reset(); },
            [&] { pivot.reset(); }, [&] { limit.reset(); }};
        for (const int next : order) {
            destroy.at(next)();
            // The world is left out on purpose: a pivot goes on holding its two bodies after the
            // World object is gone.
            const bool joined = first && second && pivot;
            EXPECT_EQ(pivot && pivot->holds(), joined);
            // A limit that outlives its pivot or one of the bodies no longer counts as a joint, so
            // the count drops to 0.
            EXPECT_TRUE(!world || (world->jointCount() > 0) == joined);
        }
    } while (std::ranges::next_permutation(order).found);
}

}  // namespace
}  // namespace platform::physics
