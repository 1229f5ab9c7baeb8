// What happens within a round: fighters, bullets, bonuses and the computer.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <tuple>

#include "game/app/level/hole.h"
#include "game/duel.h"

namespace game {
namespace {

// The speeds expected further down derive from this: 250 is half of it, 750 one and a half times,
// and 375 both factors in turn.
constexpr double SPEED = 500;

double distance(Vec2 a, Vec2 b) {
    return physics::length(physics::between(a, b));
}

double degreesApart(double a, double b) {
    // The remainder folds the difference into -180 to 180, so 359 and 1 are 2 apart, and 180 and
    // -180 are 0 apart. A NaN angle stays NaN and fails any EXPECT_LT.
    return std::abs(std::remainder(a - b, 360));
}

/// A round without bonuses.
class Gunfight : public testing::Test, public Duel {
protected:
    // This clears the first round only. A test that restarts the level gets new bonuses and has to
    // clear them again.
    Gunfight() { clearBonuses(); }

    std::vector<Hole*> holes() {
        return level().findChild<ContainerForSpritesBg>()->findChildren<Hole>();
    }

    /// Locks a lone part high above its fighter, where a bullet meets it and no other.
    void holdUp(Part& part) {
        // Locked before it is moved, so that it neither falls nor is pushed away from SKY while
        // the bullet is on its way.
        part.setType(Physics::STATIC);
        part.body->set_position(SKY);
    }
};

TEST_F(Gunfight, FightersStandAndSpinAsMirrorImages) {
    const Ratio& ratio = level().ratio();
    // The ratio differs from round to round, so the expected spin is computed from the level's own
    // value instead of being written down.
    const double spin = (0.1 + ratio.rotation) * 180 / std::numbers::pi;
    tick(10);
    for (const auto& [fighter, sense] : {std::pair{&left(), 1}, {&right(), -1}}) {
        // With a position of 0 the fighters would stand at 150 and 810; a larger one brings both
        // equally nearer to the centre at 480.
        EXPECT_DOUBLE_EQ(fighter->x, 480 - sense * (330 - ratio.position));
        EXPECT_NEAR(fighter->brush_right->body->spin(), sense * spin, 0.05);
        EXPECT_EQ(fighter->head->findChild<AnimHead>()->currentFrame, fighter->index());
        EXPECT_EQ(fighter->thorax->findChild<AnimThorax>()->currentFrame, fighter->index());

        // A turned marker's rectangle is swung about the part's origin.
        const auto& neck = std::get<physics::Polygon>(fighter->thorax->body->shapes().at(1));
        // The midpoint of two opposite corners is the rectangle's centre, however it is turned.
        const Vec2 centre = physics::scaled(physics::sum(neck.corners[0], neck.corners[2]), 0.5);
        // Scaled by 0.364, the centre is at about (8.51, -31.70) for the left fighter and (-8.51,
        // -31.70) for the right one.
        EXPECT_LT(distance(centre, physics::scaled({sense * 23.38, -87.10}, 0.364)), 0.05);
    }
}

TEST_F(Gunfight, OnlyTheLeftFightersPartsTakeHisFilter) {
    // This head is added straight to the level and belongs to no fighter. It shows that the right
    // fighter's group is the fallback, not something a part must earn by its owner.
    const auto stray = level().make<Head>();
    level().addChild(stray);
    stray->initPhysic();
    for (const auto& [part, group] : {std::pair<Part*, int>{left().head, Group::LEFT_FIGHTER},
                                      {right().foot_left, Group::RIGHT_FIGHTER},
                                      {stray.get(), Group::RIGHT_FIGHTER}}) {
        const physics::Filter& filter = part->body->filter(0);
        EXPECT_EQ(filter.collisionGroup, group);
        // Parts collide with items alone but sense everything. The two masks are separate, so
        // widening one does not change the other.
        EXPECT_EQ(filter.collisionMask, Group::ITEM);
        EXPECT_EQ(filter.sensorGroup, group);
        EXPECT_EQ(filter.sensorMask, Group::ALL);
    }
}

TEST_F(Gunfight, ALockedTurningBoxStopsAndStaysKinematicOnceFreed) {
    BoxRotation& box = *left().box_rotation;
    // The box already spins; the added velocity gives locking a second motion to stop.
    box.body->set_velocity({30, 0});
    box.setType(Physics::STATIC);
    EXPECT_EQ(box.body->spin(), 0);
    EXPECT_EQ(box.body->velocity(), Vec2{});

    const Vec2 place = box.body->position();
    box.setType(Physics::DYNAMIC);
    tick(30);
    // Asking for DYNAMIC gives KINEMATIC here. As a dynamic body the box would fall and be dragged
    // along by the arm welded to it.
    EXPECT_EQ(box.body->motion(), Physics::KINEMATIC);
    EXPECT_EQ(box.body->position(), place) << "neither gravity nor the arm moves it";
}

TEST_F(Gunfight, GunArmsKeepTheirPoseThroughAWholeTurnAtTheFastestSpin) {
    constexpr double SPIN = 0.1 + Ratio::max_rotation;
    for (const auto& [fighter, sense] : {std::pair{&left(), 1}, {&right(), -1}}) {
        fighter->box_rotation->setRoration(sense * SPIN);
    }
    // The value handed to setRoration is multiplied by 180 / pi and then acts as radians per
    // second, so a whole turn of 2 pi takes 2 pi divided by that product. Rounding up makes sure
    // the turn is completed.
    const double seconds = 2 * std::numbers::pi / (SPIN * 180 / std::numbers::pi);
    const int turn = static_cast<int>(std::ceil(seconds * Options::FRAME_RADE));
    double worst = 0;
    for (int ticks = 0; ticks < turn; ++ticks) {
        tick();
        for (Player* fighter : {&left(), &right()}) {
            // Wrist, elbow and shoulder, as the scene draws the arm.
            const std::array<std::tuple<Physics*, Physics*, double>, 3> welds{{
                {fighter->brush_right, fighter->forearm_right, 0},
                {fighter->forearm_right, fighter->shoulder_right, 19.19},
                {fighter->shoulder_right, fighter->box_rotation, 0},
            }};
            for (const auto& [a, b, apart] : welds) {
                // The worst deviation over all joints and ticks is kept, so a single bad moment
                // fails the test. degreesApart drops the sign, which lets the same 19.19 serve
                // both fighters although their elbows bend in opposite senses.
                worst = std::max(worst, std::abs(degreesApart(a->rotation, b->rotation) - apart));
            }
        }
    }
    EXPECT_LT(worst, 0.02);
}

TEST_F(Gunfight, BothBulletsLeaveWithTheSecondShotFromWhereEachGunFroze) {
    tick(5);
    left().shot();
    // Muzzle and aim are read right after the shot. The 20 ticks that follow would carry a gun
    // that still turned well away from them, and the bullet has to leave from these values.
    const core::Point muzzle = left().brush_right->dot_sight_0();
    const double aim = left().brush_right->dot_sight_1().subtract(muzzle).getAngle();
    tick(20);
    // One shot alone releases nothing; the left bullet waits for the right fighter.
    EXPECT_TRUE(bullets().empty());

    right().shot();
    const auto volley = bullets();
    ASSERT_EQ(volley.size(), 2);
    // The fighter who shot last comes first in the list, so the left one's bullet is volley[1].
    EXPECT_EQ(volley[0]->player, &right());
    EXPECT_LT(distance(volley[1]->body->position(), toVec2(muzzle)), 0.01);
    EXPECT_LT(degreesApart(toPoint(volley[1]->body->velocity()).getAngle(), aim), 0.01);
    EXPECT_EQ(heard("revolver"), 1);
    // A shot takes away the joints that turned its fighter's arm. With both having fired, none
    // remain in the space.
    EXPECT_EQ(game().space->jointCount(), 0);
}

TEST_F(Gunfight, ABulletKeepsItsSpeedAndLeavesAHoleInEachOfThreeWalls) {
    const auto bullet = launch(SKY, {SPEED, 0});
    ticksUntil([&] {
        // Checked inside the condition, so the speed is verified on every tick up to the last
        // touch, bounces included.
        EXPECT_NEAR(physics::length(bullet->body->velocity()), SPEED, 0.01);
        return bullet->cur_touch == 0;
    });
    ASSERT_EQ(holes().size(), 3);
    EXPECT_GT(holes()[0]->x, 940);
    EXPECT_LT(holes()[1]->x, 20);
    // The third hole is in the right wall again. The bullet has already turned to fly left, so
    // behind it means a larger x.
    EXPECT_NEAR(holes()[2]->x, bullet->x + 10, 0.01) << "half its length behind it";
    EXPECT_EQ(heard("ricoshet"), 3);
    // With its last touch used up the bullet is still on the stage; the next tick removes it.
    EXPECT_TRUE(bullet->root);
    tick();
    EXPECT_FALSE(bullet->root);
}

TEST_F(Gunfight, ABulletSparesItsOwnerUntilItHasTouchedAWall) {
    holdUp(*left().head);
    // No owner is named, and the bullet counts as the left fighter's. It starts short of his own
    // head and has to pass through it on the way to the wall.
    const auto bullet = launch({380, SKY.y}, {SPEED, 0});
    ticksUntil([&] { return bullet->cur_touch != Bullet::max_touch; });
    EXPECT_FALSE(bullet->hit);
    ticksUntil([&] { return !bullet->root; });
    // The bullet came back from the wall and hit its owner, whose bar loses the head's 50 at a
    // factor of 1. The opponent's bar stays untouched.
    EXPECT_EQ(game().health_1->current_damage(), 50);
    EXPECT_EQ(game().health_2->current_damage(), 0);
}

TEST_F(Gunfight, AHitCostsThePartsDamageTimesTheBulletsFactor) {
    struct Row {
        // A pointer to member rather than to a part, because each row restarts the level and has
        // to find the part in the new right fighter.
        Part* Player::*part;
        double factor;
        int damage;
    };
    for (const Row& row : std::vector<Row>{{&Player::head, 2, 100},
                                           {&Player::thorax, 1, 30},
                                           {&Player::pelvis, 0.5, 15},
                                           {&Player::shoulder_left, 1, 20},
                                           {&Player::forearm_left, 0.5, 8},
                                           {&Player::leg_right, 1, 15},
                                           {&Player::brush_left, 1, 10},
                                           {&Player::foot_left, 2, 20}}) {
        holdUp(*(right().*row.part));
        launch(SKY, {SPEED, 0})->coof_damage = row.factor;
        tick(2);
        EXPECT_EQ(game().health_2->current_damage(), row.damage);
        // Healing by the maximum brings the bar back to 0 whatever the row did. It has to come
        // before the restart: the head's row reaches 100, and restarting with a full bar would end
        // the match.
        game().health_2->addHealth(Health::MAX_DAMAGE);
        game().restartLevel();
        clearBonuses();
    }
}

TEST_F(Gunfight, EachHitPushesOnePartAndAddsAFullSetOfJoints) {
    Player& victim = right();
    // Having shot, the victim has given up its own joints, so the count taken next is the other
    // fighter's alone and whatever is added later comes from the hits.
    victim.shot();
    const int others = game().space->jointCount();
    launch(victim.head->body->toWorld({0, 32}), {SPEED, 0});  // in both head and neck
    tick();
    EXPECT_EQ(game().space->jointCount() - others, 12 + 10);
    int pushed = 0;
    for (const Part* part : victim.findChildren<Part>()) {
        EXPECT_EQ(part->body->motion(), Physics::DYNAMIC);
        if (part->body->velocity() == Vec2{}) continue;
        ++pushed;
        // Solved for the speed this is 2000 / mass + 2000, so a part with a mass of 2 would fly
        // off at 3000.
        EXPECT_NEAR(part->body->velocity().x * part->getMass(), 2000 * (1 + part->getMass()), 1);
    }
    // The bullet touched head and neck in the same step, yet one part alone was pushed and one set
    // of joints added.
    EXPECT_EQ(pushed, 1);

    launch(victim.pelvis->body->position(), {SPEED, 0});
    tick();
    // The second hit adds another 22 joints to those of the first, which are not replaced, making
    // 44.
    EXPECT_EQ(game().space->jointCount() - others, 2 * (12 + 10));
}

TEST_F(Gunfight, ABulletWithoutADirectionIsSpentAndItsHoleLiesAtItsCentre) {
    // None of these yields a unit vector: zero over zero, NaN, and infinity over infinity all end
    // as NaN. With no direction to step back along, the hole has to go to the bullet's own centre.
    for (const double speed : {0.0, std::nan(""), HUGE_VAL}) {
        SCOPED_TRACE(speed);
        const std::size_t before = holes().size();
        const auto bullet = launch({480, 7}, {speed, 0});  // against the ceiling
        tick(2);
        EXPECT_FALSE(bullet->root);
        ASSERT_EQ(holes().size(), before + 1);
        EXPECT_LT(distance({holes().back()->x, holes().back()->y}, {bullet->x, bullet->y}), 0.01);
    }
}

TEST_F(Gunfight, ABulletThatHasHitStaysSpentWhenItIsTurnedBackInTheSameStep) {
    holdUp(*right().head);
    // Near enough to the head for the bullet to reach both in a single tick; the assertion below
    // fails if a change of sizes or speed pulls the two events apart.
    const Bonus& bonus = place<BonusBack>({SKY.x + 42, SKY.y});
    const auto bullet = launch(SKY, {SPEED, 0});
    tick();
    ASSERT_TRUE(bullet->hit && bonus.action);
    // Turning a bullet back also sets its remaining touches, as the "back" row below shows with
    // its 2. That must not bring a bullet that has hit back to life.
    tick();
    EXPECT_FALSE(bullet->root);
}

/// What flies on after a level bullet has crossed a bonus.
struct Effect {
    const char* name;
    // A member function, so that the table can name a kind of bonus and the test can place it in a
    // fresh duel.
    Bonus& (Duel::*place)(Vec2);
    /// In degrees, for a bullet that came flying right and for one that came flying left.
    std::vector<double> fromLeft, fromRight;
    // From here on the defaults describe an unchanged bullet, and a row lists values up to the
    // last one that differs. "health" spells out 500, 1 and 3 just to reach its look of 0.
    double speed = SPEED;
    double factor = 1;
    int touches = 3;
    int look = 1;
};

// clang-format off
const std::vector<Effect> EFFECTS{
    {"down",       &Duel::place<BonusReflectionDown>,       {58.31},        {121.69}},
    {"up",         &Duel::place<BonusReflectionUp>,         {-58.31},       {-121.69}},
    {"back",       &Duel::place<BonusBack>,                 {180},          {0},              500, 1, 2},
    {"double",     &Duel::place<BonusDamage2x>,             {0},            {180},            750, 2},
    {"half",       &Duel::place<BonusDamage05x>,            {0},            {180},            250, 0.5},
    {"division2x", &Duel::place<BonusDivision2x>,           {40.39, -50.4}, {-139.61, 129.6}, 250},
    {"division3x", &Duel::place<BonusDivision3x>,           {40.39, -50.4}, {-139.61, 129.6}, 250},
    {"level",      &Duel::place<BonusHorizontallyDivision>, {180, 0},       {180, 0},         250},
    {"upright",    &Duel::place<BonusVerticalDivision>,     {-90, 90},      {-90, 90},        250},
    {"health",     &Duel::place<BonusHealth>,               {0},            {180},            500, 1, 3, 0},
    {"explosion",  &Duel::place<BonusExplosion>,
        {0, 40.39, -149.95, -24.8, 152.72, -69.08, 78.09},
        {180, -139.61, 30.05, 155.2, -27.28, 110.92, -101.91},                                250}};
// clang-format on

void expectFlight(const Bullet& bullet, double degrees, const Effect& effect) {
    // Compared modulo a whole turn, so a bullet at 270 passes for one expected at -90.
    EXPECT_LT(degreesApart(bullet.rotation, degrees), 0.01) << bullet.rotation;
    EXPECT_NEAR(physics::length(bullet.body->velocity()), effect.speed, 0.01);
    EXPECT_EQ(bullet.coof_damage, effect.factor);
    EXPECT_EQ(bullet.cur_touch, effect.touches);
    EXPECT_EQ(bullet.currentFrame, effect.look);
    EXPECT_EQ(std::get<physics::Circle>(bullet.body->shapes().at(0)).radius, 8);
}

TEST(Bonuses, EachKindHasItsEffect) {
    for (const Effect& effect : EFFECTS) {
        for (const int sense : {1, -1}) {
            SCOPED_TRACE(effect.name +
                         std::string(sense > 0 ? " from the left" : " from the right"));
            Duel duel;
            duel.clearBonuses();
            const Bonus& bonus = (duel.*effect.place)(SKY);
            Player* owner = sense > 0 ? &duel.left() : &duel.right();
            // The start mirrors with the sense, 80 before the bonus. At 500 a second and 30 ticks
            // a second, three ticks cover 50, and the sizes of bullet and bonus make up the rest.
            duel.launch({SKY.x - sense * 80, SKY.y}, {sense * SPEED, 0}, owner);
            ASSERT_EQ(duel.ticksUntil([&] { return bonus.action; }), 3);

            auto flying = duel.bullets();
            // A bonus may replace the bullet that met it. The spent one is still listed in this
            // tick and has to be left out before counting.
            std::erase_if(flying, [](const Bullet* bullet) { return bullet->cur_touch <= 0; });
            const auto& angles = sense > 0 ? effect.fromLeft : effect.fromRight;
            ASSERT_EQ(flying.size(), angles.size());
            for (std::size_t i = 0; i < flying.size(); ++i) {
                // Angles are matched by position, so the order in which a bonus creates its
                // bullets is part of what the table fixes.
                expectFlight(*flying[i], angles[i], effect);
                EXPECT_EQ(flying[i]->player, owner);
            }
            duel.tick();
            // A tick later the spent bullet is gone from the module's count as well, leaving for
            // instance 7 after an explosion.
            EXPECT_EQ(duel.module().count_bullet, std::ssize(angles));
        }
    }
}

TEST_F(Gunfight, ABonusActsOnceAndLeavesNineTicksLater) {
    game().health_1->damage(80);
    game().health_2->damage(80);
    const auto bonus = place<BonusHealth>(SKY).shared_from_this();
    // The right fighter's bullet uses the bonus up, taking his damage from 80 to 50. The left
    // one's bullet then crosses the same bonus before it leaves, and his bar must stay at 80.
    launch(SKY, {SPEED, 0}, &right());
    tick();
    launch({400, SKY.y}, {SPEED, 0}, &left());
    EXPECT_EQ(ticksUntil([&] { return !bonus->root; }), 9);
    EXPECT_EQ(game().health_1->current_damage(), 80);
    EXPECT_EQ(game().health_2->current_damage(), 50);
}

TEST_F(Gunfight, AHealingGoesToTheLeftBarOnlyFromTheLeftFightersBullets) {
    Health& leftBar = *game().health_1;
    Health& rightBar = *game().health_2;
    leftBar.damage(Health::MAX_DAMAGE);
    rightBar.damage(Health::MAX_DAMAGE);
    for (const auto& [owner, healed] : {std::pair<Player*, Health*>{&left(), &leftBar},
                                        {&right(), &rightBar},
                                        {nullptr, &rightBar}}) {
        const int leftBefore = leftBar.current_damage();
        const int rightBefore = rightBar.current_damage();
        const auto bullet = launch(SKY, {SPEED, 0});
        // Set after the launch, so that the bullet can also be left without an owner; its healing
        // then goes to the right bar.
        bullet->player = owner;
        bullet->addHealth();
        // The right bar is healed twice, from 100 to 70 for its owner and to 40 for the bullet
        // without one, while the left bar stays at 70.
        EXPECT_EQ(leftBar.current_damage(), leftBefore - (healed == &leftBar ? 30 : 0));
        EXPECT_EQ(rightBar.current_damage(), rightBefore - (healed == &rightBar ? 30 : 0));
    }
}

TEST_F(Gunfight, TwoBonusesMultiplyTheSpeedButNotTheDamage) {
    place<BonusDamage05x>(SKY);
    const Bonus& second = place<BonusDamage2x>({SKY.x + 100, SKY.y});
    const auto bullet = launch({400, SKY.y}, {SPEED, 0});
    ticksUntil([&] { return second.action; });
    // The speed is 500 * 0.5 * 1.5 = 375, but the damage factor is the 2 of the last bonus and not
    // 0.5 * 2 = 1.
    expectFlight(*bullet, 0, {"", nullptr, {}, {}, 375, 2, 3, 0});
}

TEST(Bonuses, OneToFourStandOnTheCentreLineEachInItsOwnSlot) {
    constexpr int ROUNDS = 300;
    Duel duel;
    std::map<std::size_t, int> roundsByCount;
    for (int round = 0; round < ROUNDS; ++round, duel.game().restartLevel()) {
        duel.tick();
        std::multiset<double, std::greater<>> heights;
        for (Bonus* bonus : duel.bonuses()) {
            const core::Point place = bonus->localToGlobal({});
            // Bonuses that a round does not use are hidden and lie at 640 or below, so the two
            // signs have to agree.
            EXPECT_EQ(bonus->visible, place.y < 640);
            if (!bonus->visible) continue;
            EXPECT_NEAR(place.x, 480, 0.01);
            heights.insert(place.y);
        }
        ++roundsByCount[heights.size()];
        // The slots share the stretch from 590 up to 50. With three bonuses each slot is 180 high,
        // and the lowest bonus has to lie above 460 and no lower than 590, which keeps 50 free at
        // the slot's upper end.
        const double slot = 540.0 / heights.size();
        double bottom = 590;
        // The set is sorted from the largest y, so this climbs slot by slot from the bottom; equal
        // heights are kept and would fail in the next slot.
        for (const double y : heights) {
            EXPECT_TRUE(y <= bottom && y > bottom - slot + 50) << y << " of " << heights.size();
            bottom -= slot;
        }
    }
    EXPECT_EQ(roundsByCount.size(), 4);
    for (const auto& [count, sixths] : {std::pair{1, 1}, {2, 2}, {3, 2}, {4, 1}}) {
        // Counts of one to four are expected in the proportion 1:2:2:1, which makes 50, 100, 100
        // and 50 of the 300 rounds, give or take 22 for chance.
        EXPECT_NEAR(roundsByCount[count], ROUNDS * sixths / 6.0, 22) << count;
    }
}

TEST_F(Gunfight, AStrongerComputerInsistsOnBetterTargets) {
    const Physics* good = &place<BonusExplosion>(SKY);
    const Physics* poor = &place<BonusBack>({480, 300});
    const Player& foe = left();
    std::set<const Physics*> hard{foe.head, foe.thorax, foe.pelvis, good};
    auto normal = hard;
    normal.insert({foe.shoulder_left, foe.shoulder_right, foe.forearm_left, foe.forearm_right,
                   foe.leg_left, foe.leg_right});
    auto easy = normal;
    easy.insert({foe.brush_left, foe.brush_right, foe.foot_left, foe.foot_right, poor});

    // The limits themselves are tested: 0.5 still accepts everything and 0.7 still takes arms and
    // legs, while 0.71 insists on head, trunk and the good bonus.
    for (const auto& [strength, expected] : {std::pair{0.5, easy}, {0.7, normal}, {0.71, hard}}) {
        Computer computer(right(), strength);
        std::set<const Physics*> picked;
        // The sets are compared for equality, so there must be enough picks for all 15 targets of
        // the easiest set to turn up.
        for (int pick = 0; pick < 500; ++pick) picked.insert(computer.get_target());
        EXPECT_EQ(picked, expected) << strength;
    }
}

TEST_F(Gunfight, AComputerThatNeverSeesItsTargetFiresAfterThreeSeconds) {
    // Without spin the gun never sweeps across a target, which leaves the time limit as the one
    // reason to fire: 90 ticks are three seconds, and the shot comes on the next.
    right().box_rotation->setRoration(0);
    right().activationAi();
    EXPECT_EQ(ticksUntil([&] { return right().i_shot; }), 91);
}

/// Sights the left fighter with the right one's hand at 45.7 degrees, then shows the computer one
/// rotation after another. Returns how many it took to fire.
int readingsUntilTheShot(Duel& duel, const std::function<double(int)>& rotationAt) {
    Player& fighter = duel.right();
    Brush& hand = *fighter.brush_right;
    // The same fighter serves many samples, so the shot of the previous one has to be taken back
    // first.
    fighter.i_shot = false;
    hand.body->set_rotation(0);
    hand.body->set_position({duel.left().x + 18, 100});  // the barrel points down his spine
    hand.set_rotation(45.7);
    Computer computer(fighter, 1);
    computer.update_ai();
    int readings = 0;
    // The limit ends the loop if the computer never fires; the caller then gets 1000, far outside
    // any range it expects.
    while (!fighter.i_shot && readings < 1000) {
        hand.set_rotation(rotationAt(++readings));
        computer.update_shot();
    }
    return readings;
}

TEST_F(Gunfight, TheComputerPausesAndThenFiresNearTheAngleOfItsSighting) {
    std::set<int> pauses;
    std::set<double> angles;
    for (int sample = 0; sample < 200; ++sample) {
        // Past its mark from the start, it needs two readings to see the hand rise.
        pauses.insert(readingsUntilTheShot(*this, [](int reading) { return reading; }) - 2);
        // The hand rests at -360 for 70 readings, longer than the longest pause, and then rises by
        // one degree at a time. The shot therefore falls where the hand passes the mark, not where
        // the pause ends.
        readingsUntilTheShot(*this, [](int reading) { return std::max(0, reading - 70) - 360; });
        angles.insert(right().brush_right->rotation);
    }
    EXPECT_EQ(*pauses.begin(), 31);
    EXPECT_EQ(*pauses.rbegin(), 60);
    // Brought onto the same turn, the sighting is 45 - 360 = -315. Ten per cent either way gives
    // -346.5 and -283.5, and the tolerance of 2 allows for whole-degree steps and for chance.
    EXPECT_NEAR(*angles.begin(), -315 * 1.1, 2);
    EXPECT_NEAR(*angles.rbegin(), -315 * 0.9, 2);
}

/// The tick of the computer's first shot in each of a few matches.
std::vector<int> firingTicks(const std::string& mode) {
    std::vector<int> ticks;
    // The same twelve seeds are used for each mode, so two results can be compared entry by entry
    // and differ through the strength alone.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Duel duel(mode, {.seed = seed});
        duel.right().activationAi();
        ticks.push_back(duel.ticksUntil([&] { return duel.right().i_shot; }));
    }
    return ticks;
}

TEST(ComputerOpponent, AStrengthThatIsNoNumberPlaysAsZero) {
    const std::vector<int> weakest = firingTicks("PLAYER_VS_AI:0");
    EXPECT_GT(std::ranges::min(weakest), Computer::MIN_TIME_SHOT_AI);
    // Without this the equalities below would prove nothing, since the strength might have no
    // influence on these seeds.
    EXPECT_NE(firingTicks("PLAYER_VS_AI:1"), weakest);
    for (const char* mode : {"PLAYER_VS_AI", "PLAYER_VS_AI:strong", ""}) {
        EXPECT_EQ(firingTicks(mode), weakest) << mode;
    }
}

}  // namespace
}  // namespace game
