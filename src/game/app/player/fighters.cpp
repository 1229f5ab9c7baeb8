/*
 * Ties each fighter to his own health bar and to the pad that says whether the computer plays him.
 */
#include "game/app/player/fighters.h"

#include "game/app/game.h"
#include "game/app/interface/control_pads.h"

namespace game {
namespace {

/// The pads remember the computer's side from round to round.
template <class Pad>
void testComputerMode(Player& fighter) {
    auto& pads = *fighter.findParent<Game>()->findChild<ContainerControl>();
    if (pads.findChild<Pad>()->computer) fighter.activationAi();
}

}  // namespace

Health& Player_1::health() {
    return *findParent<Game>()->health_1;
}

void Player_1::addToRoot(core::Event& event) {
    Player::addToRoot(event);
    testComputerMode<ControlButtonPlayer_1>(*this);
}

Health& Player_2::health() {
    return *findParent<Game>()->health_2;
}

void Player_2::addToRoot(core::Event& event) {
    // Must come before Player::addToRoot, which takes the direction of his step, his arm's spin
    // and his joint angles from the sign of scaleX.
    set_scaleX(-scaleX);
    Player::addToRoot(event);
    testComputerMode<ControlButtonPlayer_2>(*this);
    // Player::addToRoot has to run first, since it sets head and thorax. One step takes the
    // costume from frame 0 to frame 1.
    head->findChild<AnimHead>()->nextFrame();
    thorax->findChild<AnimThorax>()->nextFrame();
}

}  // namespace game
