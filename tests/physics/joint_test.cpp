#include "platform/physics/joint.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "physics/test_world.h"

namespace platform::physics {
namespace {

class JointTest : public TestWorld {
protected:
    JointTest() { arm->set_filter({.collisionMask = 0}); }

    std::unique_ptr<Body> hub = add(Polygon::box(20, 20), {0, 0}, Motion::Kinematic);
    std::unique_ptr<Body> arm = add(Polygon::box(100, 10), {50, 0});
};

TEST_F(JointTest, AWeldedArmFollowsItsHubForThousandsOfTurns) {
    constexpr double SPIN = 11;
    constexpr int SECONDS = 1200;
    const Joint weld = Joint::weld(*arm, *hub, {0, 0}, 0);
    hub->set_spin(SPIN);
    step(30 * SECONDS);
    EXPECT_NEAR(arm->rotation(), SPIN * SECONDS, 1);
    EXPECT_THAT(arm->toWorld({50, 0}), IsNear(hub->toWorld({100, 0}), 1));
}

TEST_F(JointTest, APivotSwingsWithinItsLimitWhileTheLimitLives) {
    arm->set_rotation(0.2);  // the bounds are absolute, not counted from the pose at joining
    const Joint pivot = Joint::pivot(*hub, *arm, arm->toWorld({-50, 0}));
    std::optional<AngleLimit> limit(std::in_place, pivot, -0.1, 0.5);
    step(60);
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
    EXPECT_EQ(arm->position(), (Vec2{50, 0}));

    arm->set_motion(Motion::Free);
    step(30);
    EXPECT_THAT(arm->position(), IsNear(Vec2{300, -200}, 2));
}

TEST(JointLifetime, WorldBodiesAndJointsMayGoInAnyOrder) {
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
            const bool joined = first && second && pivot;
            EXPECT_EQ(pivot && pivot->holds(), joined);
            EXPECT_TRUE(!world || (world->jointCount() > 0) == joined);
        }
    } while (std::ranges::next_permutation(order).found);
}

}  // namespace
}  // namespace platform::physics
