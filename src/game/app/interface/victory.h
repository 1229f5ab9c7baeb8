#pragma once

#include "core/display/common/node.h"
#include "game/app/described.h"

namespace game {

enum class Result { Draw = 0, Player1Won = 1, Player2Won = 2 };

/// The result screen. A tap on it reports the result to the host.
class Victory final : public Described<core::Node, Structure::S_Victory> {
public:
    explicit Victory(Result result) : winnder_index(static_cast<int>(result) - 1) {}

    /// The winning fighter's index, or -1 for a draw.
    const int winnder_index;

private:
    void addToRoot(core::Event& event) override;
    void touchEnd(core::MouseEvent& /*event*/) override { report(); }
    void mouseClick(core::MouseEvent& /*event*/) override { report(); }
    void report();
};

/// Its frames hold the animations for a draw, player 1's win and player 2's.
using IconUsers = Described<core::Node, Structure::S_IconUsers>;

/// A picture that rises into view, and then has three holes shot into it.
class AnimVictory : public core::Node {
public:
    /// Ticks between two holes.
    static constexpr int TIME_CREATE = 10;

private:
    void addToRoot(core::Event& event) override;
    void enterFrame(core::Event& event) override;
    void end_animation();
    void create_hole();

    int time = TIME_CREATE;
    int count_hole = 3;
};

using AnimVictory_0 = Described<AnimVictory, Structure::S_AnimVictory_0>;
using AnimVictory_1 = Described<AnimVictory, Structure::S_AnimVictory_1>;
using AnimVictory_2 = Described<AnimVictory, Structure::S_AnimVictory_2>;

}  // namespace game
