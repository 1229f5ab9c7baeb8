#pragma once

#include "core/display/common/node.h"
#include "game/app/described.h"
#include "game/config/options.h"

namespace platform {
class Random;
}

namespace game {

/// One round's random layout, the same for both fighters.
struct Ratio {
    static constexpr double max_position = 150;
    static constexpr double max_rotation = 0.1;

    Ratio() = default;
    explicit Ratio(platform::Random& random);

    /// How many pixels the fighters stand nearer to the centre.
    double position = 0;
    /// What their arms spin faster by.
    double rotation = 0;

private:
    void genPosition(platform::Random& random);
    void genRotation(platform::Random& random);
};

/// One round: walls, bullet holes, fighters, bonuses and the bullets in flight.
class Level final : public Described<core::Node, Structure::S_Level> {
public:
    /// Ends the round once the health bars have rested for two seconds.
    void startAnimHideLevel();
    const Ratio& ratio() const { return ratio_; }

private:
    void construct() override;
    void enterFrame(core::Event& event) override;
    void start_anim_hide_level();

    Ratio ratio_;
    int countdown = Options::FRAME_RADE * 2;
};

/// The picture behind the arena, picked among its frames.
class Background final : public Described<core::Node, Structure::S_Background> {
    void addToRoot(core::Event& event) override;
};

}  // namespace game
