/*
 * Rolls a round's layout, and closes the round. startAnimHideLevel() only begins to listen for
 * updates; enterFrame() then counts down and finally has Game hide the scene and restart the
 * level.
 */
#include "game/app/level/level.h"

#include "core/module.h"
#include "core/utils/math_utils.h"
#include "game/app/game.h"
#include "game/app/interface/health.h"
#include "platform/random.h"

namespace game {

Ratio::Ratio(platform::Random& random) {
    genPosition(random);
    genRotation(random);
}

void Ratio::genPosition(platform::Random& random) {
    // A draw of 0.5 gives 75 pixels.
    position = max_position * random.next();
}

void Ratio::genRotation(platform::Random& random) {
    rotation = max_rotation * random.next();
}

void Level::construct() {
    Node::construct();
    ratio_ = Ratio(module().runtime.random());
}

void Level::startAnimHideLevel() {
    addEvent(*this, core::Event::UPDATE);
}

void Level::enterFrame(core::Event& event) {
    Node::enterFrame(event);
    const Game& game = *findParent<Game>();
    if (!game.health_1->anim_completed() || !game.health_2->anim_completed()) return;
    // Counts only ticks with both bars at rest; a moving bar pauses the count and does not reset
    // it.
    if (countdown-- == 0) {
        start_anim_hide_level();
        removeEvent(core::Event::UPDATE);
    }
}

void Level::start_anim_hide_level() {
    Game& game = *findParent<Game>();
    game.animHide([&game] { game.restartLevel(); });
}

void Background::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    gotoAndStop(core::MathUtils::getRandom(module().runtime.random(), 0, get_totalFrames()));
}

}  // namespace game
