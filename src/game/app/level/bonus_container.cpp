/*
 * Draws a few distinct children and spreads them over the height of the window, one per slot, by
 * moving their bodies. The bodies must exist by then, so the draw follows Node::addToRoot().
 */
#include "game/app/level/bonus_container.h"

#include <algorithm>

#include "core/module.h"
#include "core/utils/math_utils.h"
#include "game/app/level/bonus.h"
#include "platform/random.h"

namespace game {

void BonusContainer::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    setPosBonus(getRandomBonusId());
}

std::vector<int> BonusContainer::getRandomBonusId() {
    using core::MathUtils::getRandom;
    platform::Random& random = module().runtime.random();
    // getRandom() leaves out its upper bound, so this gives 1 to 4.
    const int count = MIN_NUM_BONUS + getRandom(random, 0, MAX_NUM_BONUS + 1);
    std::vector<int> ids;
    // Repeats are drawn again, so the loop ends only with at least `count` children.
    while (std::ssize(ids) < count) {
        const int id = getRandom(random, 0, get_numChildren());
        if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

void BonusContainer::setPosBonus(const std::vector<int>& ids) {
    if (ids.empty()) return;
    constexpr double SPAN = Options::WINDOW_HEIGHT - BOTTOM_STEP - TOP_STEP;
    const double slotHeight = core::roundHalfUp(SPAN / static_cast<double>(ids.size()));
    double slotBottom = SPAN + TOP_STEP;
    for (const int id : ids) {
        auto& bonus = dynamic_cast<Bonus&>(*getChildAt(id));
        bonus.set_visible(true);
        // In a slot 200 high the lift stays below 150, which keeps 50 free under the next slot.
        const double lift = (slotHeight - STEP) * module().runtime.random().next();
        bonus.body->set_position({POS_X, slotBottom - lift});
        slotBottom -= slotHeight;
    }
}

}  // namespace game
