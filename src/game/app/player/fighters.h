#pragma once

#include "game/app/player/player.h"

namespace game {

/// The blue fighter, on the left.
class Player_1 final : public Described<Player, Structure::S_Player_1> {
public:
    int index() const override { return 0; }
    std::int32_t group() const override { return Group::LEFT_FIGHTER; }
    Health& health() override;

private:
    void addToRoot(core::Event& event) override;
};

/// The red fighter, on the right: the other's mirror image in a costume of his own.
class Player_2 final : public Described<Player, Structure::S_Player_2> {
public:
    int index() const override { return 1; }
    std::int32_t group() const override { return Group::RIGHT_FIGHTER; }
    Health& health() override;

private:
    void addToRoot(core::Event& event) override;
};

}  // namespace game
