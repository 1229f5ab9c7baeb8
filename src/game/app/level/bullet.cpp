/*
 * Carries a bullet from launch to removal. addToRoot() builds the body and sets it off; after each
 * step updateAfter() restores the speed and keeps only the direction, and before the next step
 * updateBefore() removes a bullet with no touches left. Hits and splits therefore end a bullet by
 * setting `cur_touch` to 0. count_bullet tracks the bullets in the scene, and the last to leave
 * starts the end of the round.
 */
#include "game/app/level/bullet.h"

#include <cmath>

#include "game/app/game.h"
#include "game/app/interface/health.h"
#include "game/app/level/border.h"
#include "game/app/level/level.h"
#include "game/app/player/fighters.h"
#include "game/game_module.h"

namespace game {
namespace {

constexpr double MASS = 10;
constexpr double SIGHT_DISTANCE = 50;
/// Radians, like all the angles of the effects: it deflects a level bullet by 58 degrees.
constexpr double TURN = 45;

}  // namespace

void Bullet::addToRoot(core::Event& event) {
    Physics::addToRoot(event);
    ++GameModule::of(*this).count_bullet;
    createBody(DYNAMIC);
    addCircle(get_height() * scaleX);
    addToSpace();
    setNotGravity();
    setMaterials(1, 1, 1, 1, 0);
    setOff();  // while it is still light, so a fired bullet's first step is a long one
    setFilter(Group::ITEM, Group::WALLS_ONLY, Group::UNSENSED,
              Group::LEFT_FIGHTER | Group::RIGHT_FIGHTER | Group::ITEM);
    setSensor();
    setMass(MASS);
}

void Bullet::setOff() {
    // Sights take precedence over `impulse_start`. With neither, the bullet stays at rest, and
    // updateAfter() marks it as spent.
    if (dot_sight_0 && dot_sight_1) {
        applyImpulseByPoint(*dot_sight_0, *dot_sight_1, speed);
    } else if (impulse_start) {
        body->set_velocity(*impulse_start);
    }
}

void Bullet::removeFromRoot(core::Event& event) {
    Physics::removeFromRoot(event);
    // A split adds its fragments before the spent bullet leaves, so the count cannot reach 0
    // between them: 1 becomes 3, then 2.
    if (--GameModule::of(*this).count_bullet <= 0) findParent<Level>()->startAnimHideLevel();
}

void Bullet::updateBefore(core::Event& event) {
    Physics::updateBefore(event);
    if (cur_touch <= 0) remove();
}

void Bullet::updateAfter(core::Event& event) {
    Physics::updateAfter(event);
    const Vec2 velocity = body->velocity();
    if (!physics::hasDirection(velocity)) cur_touch = 0;  // or the round would wait for ever
    body->set_velocity(physics::scaled(physics::unit(velocity), speed));
    set_rotation(toPoint(velocity).getAngle());
}

void Bullet::collisionBegin(const Collision& collision) {
    if (hit) return;
    if (dynamic_cast<Border*>(&collision.otherNode)) touchWall();
    if (auto* part = dynamic_cast<Part*>(&collision.otherNode)) touchPart(*part);
}

void Bullet::touchWall() {
    // Three walls bring 3 down to 0 and leave the removal to updateBefore(); only a further wall
    // in the same step gets here with 0.
    if (cur_touch-- <= 0) remove();
}

void Bullet::touchPart(Part& part) {
    const Player* fighter = part.fighter();
    // With all 3 touches left a bullet passes through its owner; after one wall it can hit the
    // owner too.
    if (!fighter || (fighter == player && cur_touch == max_touch)) return;
    cur_touch = 0;
    // Stops a second body part touched in the same step from taking damage as well.
    hit = true;
    part.bulletCollision(toPoint(part.body->position()), physics::unit(body->velocity()),
                         coof_damage);
}

void Bullet::reflectionUp() {
    reflect(-TURN);
}

void Bullet::reflectionDown() {
    reflect(TURN);
}

void Bullet::reflect(double radiansWhenFlyingRight) {
    // The sign follows the flight direction, so down stays down both ways: by 45 radians (500, 0)
    // turns to about (263, 425), and by -45 (-500, 0) turns to about (-263, 425).
    setAngle(body->velocity().x > 0 ? radiansWhenFlyingRight : -radiansWhenFlyingRight);
    nextFrame();
}

void Bullet::back() {
    body->set_velocity(physics::scaled(body->velocity(), -1));
    // A bullet that has hit counts no walls, so with touches to spend it would fly for ever.
    if (!hit) cur_touch = max_touch - 1;
    nextFrame();
}

void Bullet::damage2x() {
    change(2, 1.5);
}

void Bullet::damage05x() {
    change(0.5, 0.5);
}

void Bullet::change(double damageFactor, double speedFactor) {
    // The damage factor is replaced but the speed accumulates: two damage2x() calls leave a factor
    // of 2 and a speed of 500 x 1.5 x 1.5 = 1125.
    coof_damage = damageFactor;
    speed *= speedFactor;
    nextFrame();
}

void Bullet::horizontallyDivision() {
    splitAlong({SIGHT_DISTANCE, 0});
}

void Bullet::verticalDivision() {
    splitAlong({0, SIGHT_DISTANCE});
}

void Bullet::splitAlong(core::Point axis) {
    const core::Point here = toPoint(body->position());
    for (const core::Point ahead : {here.subtract(axis), here.add(axis)}) {
        const auto fragment = makeFragment();
        fragment->dot_sight_0 = here;
        fragment->dot_sight_1 = ahead;
        release(fragment);
    }
    cur_touch = 0;
}

void Bullet::division2x() {
    splitByAngles({TURN, -TURN});
}

void Bullet::division3x() {
    division2x();
}

void Bullet::explosion() {
    splitByAngles({0, TURN, 2 * TURN, 3 * TURN, 4 * TURN, 5 * TURN, 6 * TURN});
}

// Each angle works on the velocity that the one before it left, and y is made from the new x.
void Bullet::splitByAngles(std::initializer_list<double> angles) {
    Vec2 velocity = body->velocity();
    for (const double angle : angles) {
        velocity.x = velocity.x * std::cos(angle) - velocity.y * std::sin(angle);
        velocity.y = velocity.x * std::sin(angle) - velocity.y * std::cos(angle);
        const auto fragment = makeFragment();
        fragment->impulse_start = velocity;
        release(fragment);
    }
    body->set_velocity(velocity);
    cur_touch = 0;
}

std::shared_ptr<Bullet> Bullet::makeFragment() {
    auto fragment = make<Bullet>();
    fragment->set_x(body->position().x);
    fragment->set_y(body->position().y);
    // Fragments start at 250 whatever this bullet's speed, and with the default damage factor of
    // 1.
    fragment->speed = MUZZLE_SPEED / 2;
    fragment->player = player;
    return fragment;
}

void Bullet::release(const std::shared_ptr<Bullet>& fragment) {
    parent->addChild(fragment);
    fragment->nextFrame();  // only now: the radius comes from the look it enters with
}

void Bullet::addHealth() {
    const Game& game = *findParent<Game>();
    // Any owner but a Player_1 gets the second bar.
    Health& bar = dynamic_cast<const Player_1*>(player) ? *game.health_1 : *game.health_2;
    bar.addHealth(bonus_health);
}

}  // namespace game
