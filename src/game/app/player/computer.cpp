/*
 * Decides when one fighter fires. Building it picks a target; update_ai then casts a ray along the
 * barrel tick by tick, and on a hit stores the hand's rotation and a random pause. update_shot
 * waits out that pause, draws a mark near the stored rotation and fires as the hand comes up to
 * it. Within a tick update_ai runs first, so the pause starts counting in the very tick of the
 * sighting. A null target_ai stops the search.
 */
#include "game/app/player/computer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/module.h"
#include "core/utils/math_utils.h"
#include "game/app/game.h"
#include "game/app/level/bonus.h"
#include "game/app/level/bonus_container.h"
#include "game/app/level/level.h"
#include "game/app/player/player.h"
#include "platform/random.h"

namespace game {
namespace {

constexpr double SIGHT_RANGE = 1000;
constexpr double FULL_TURN = 360;
constexpr double WORST_AIM = 0.3;
constexpr double BEST_AIM = 0.9;

Importance tierFor(double strength) {
    constexpr double HARD_ABOVE = 0.7;
    constexpr double NORMALLY_ABOVE = 0.5;
    if (strength > HARD_ABOVE) return Importance::HARD;
    return strength > NORMALLY_ABOVE ? Importance::NORMALLY : Importance::EASY;
}

}  // namespace

// get_target reads fighter_ and strength_, so both must stay declared ahead of target_ai. A NaN
// would pass through std::clamp in drawMark and spoil the mark.
Computer::Computer(Player& fighter, double strength)
    : fighter_(fighter), strength_(std::isnan(strength) ? 0 : strength), target_ai(get_target()) {
    if (!target_ai) fighter_.module().runtime.log("target_ai = null");
}

const Physics* Computer::get_target() {
    const Importance tier = tierFor(strength_);
    std::vector<const Physics*> candidates;
    for (const Part* part : fighter_.opponent().findChildren<Part>()) {
        if (part->importance >= tier) candidates.push_back(part);
    }
    auto& bonuses = *fighter_.findParent<Level>()->findChild<BonusContainer>();
    for (const Bonus* bonus : bonuses.findChildren<Bonus>()) {
        if (bonus->visible && bonus->importance >= tier) candidates.push_back(bonus);
    }
    platform::Random& random = fighter_.module().runtime.random();
    return core::MathUtils::getRandomArray(random, candidates).value_or(nullptr);
}

void Computer::update_ai() {
    if (!target_ai) return;
    if (seesTarget()) {
        target_ai = nullptr;
        angle_brush_right_ai = fighter_.brush_right->rotation;
        time_shot_ai = randomBetween(MIN_TIME_SHOT_AI, MAX_TIME_SHOT_AI);
    }
    // The count starts at 90 and falls below zero on the 91st tick of a search. A sighting before
    // that nulls target_ai, which stops the count and leaves the shot to update_shot.
    if (--forced_time_shot_ai < 0) {
        target_ai = nullptr;
        fighter_.shot();
    }
}

bool Computer::seesTarget() {
    Brush& hand = *fighter_.brush_right;
    const Vec2 barrel = physics::turned({0, 1}, hand.body->rotation());
    const physics::Ray ray{toVec2(hand.dot_sight_0()), barrel, SIGHT_RANGE};
    const physics::Filter filter{Group::ALL, fighter_.opponent().group() | Group::ITEM};
    return std::ranges::any_of(fighter_.findParent<Game>()->space->rayCast(ray, filter),
                               [this](physics::Body* body) { return body->owner() == target_ai; });
}

void Computer::update_shot() {
    if (!angle_brush_right_ai) return;
    // A fractional pause rounds up: 30.5 takes 31 ticks.
    if (time_shot_ai > 0) {
        --time_shot_ai;
        return;
    }
    if (!angle_random) angle_random = drawMark(*angle_brush_right_ai);
    const double now = fighter_.brush_right->rotation;
    // Fires one step early rather than one late: at -100 after -103 the rise is 3, and a mark of
    // -98 is due because -97 would be past it. The first tick has no earlier angle and gives 0,
    // and the jump from 0 back to -360 gives a negative rise, so neither fires.
    const double rise = now - back_angle.value_or(now);
    back_angle = now;
    if (rise > 0 && now + rise > *angle_random) {
        fighter_.shot();
        angle_brush_right_ai.reset();
    }
}

// After its first turn the hand's rotation climbs from -360 to 0 over and over, on either fighter.
double Computer::drawMark(double sighted) {
    // A first-turn angle is moved into the later range: 90.6 becomes 90, then -270. With strength
    // 0.8 the spread is about 0.2, so a sighting at -90 gives a mark between -108 and -72.
    const double whole = std::trunc(sighted);
    const double angle = whole > 0 ? whole - FULL_TURN : whole;
    const double spread = 1 - std::clamp(strength_, WORST_AIM, BEST_AIM);
    return randomBetween(angle * (1 + spread), angle * (1 - spread));
}

double Computer::randomBetween(double low, double high) {
    return core::MathUtils::lerp(low, high, fighter_.module().runtime.random().next());
}

}  // namespace game
