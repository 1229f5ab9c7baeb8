#pragma once

#include <vector>

#include "core/display/common/node.h"
#include "game/app/described.h"
#include "game/config/options.h"

namespace game {

/// Holds one bonus of each kind below the floor, and puts a few of them on the centre line.
class BonusContainer final : public Described<core::Node, Structure::S_BonusContainer> {
public:
    static constexpr int MIN_NUM_BONUS = 1;
    /// How many a round may have beyond the fewest.
    static constexpr int MAX_NUM_BONUS = 3;
    static constexpr int TOP_STEP = 50;
    static constexpr int BOTTOM_STEP = 50;
    /// The least distance between two bonuses.
    static constexpr int STEP = 50;
    static constexpr int POS_X = Options::WINDOW_WIDTH / 2;

    /// Distinct child indexes, in the order drawn.
    std::vector<int> getRandomBonusId();
    /// Shows these children, each in a slot of its own, from the lowest up.
    void setPosBonus(const std::vector<int>& ids);

private:
    void addToRoot(core::Event& event) override;
};

}  // namespace game
