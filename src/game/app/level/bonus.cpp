/*
 * Runs a bonus from its hidden start to its removal: the first bullet triggers the effect and the
 * animation, and updateAfter() removes the node on the last frame.
 */
#include "game/app/level/bonus.h"

#include "game/app/markers.h"

namespace game {

void Bonus::construct() {
    Physics::construct();
    set_visible(false);
}

void Bonus::addToRoot(core::Event& event) {
    Physics::addToRoot(event);
    set_visible(false);
    createBody(KINEMATIC);
    // Scaled here, since addCircle() takes the radius as it is.
    addCircle(findChild<Circle>()->get_width() / 2 * scaleX);
    addToSpace();
    setFilter(Group::ITEM, Group::UNSENSED, Group::ITEM);
}

void Bonus::collisionBegin(const Collision& collision) {
    auto* const bullet = dynamic_cast<Bullet*>(&collision.otherNode);
    if (action || !bullet) return;
    collisionBullet(*bullet);
    action = true;
    play();
}

void Bonus::updateAfter(core::Event& event) {
    Physics::updateAfter(event);
    if (action && currentFrame == get_totalFrames() - 1) remove();
}

}  // namespace game
