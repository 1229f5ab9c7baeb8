/*
 * Sets up a hidden static body in every group, and marks each bullet's impact with a hole and a
 * sound. The bounce itself is left to the physics engine.
 */
#include "game/app/level/border.h"

#include "game/app/level/bullet.h"
#include "game/app/level/hole.h"
#include "game/app/level/level.h"
#include "game/app/sound.h"

namespace game {

void Border::addToRoot(core::Event& event) {
    Physics::addToRoot(event);
    set_visible(false);
    createBody(STATIC);
    addPolygon(get_width(), get_height(), rotation);
    addToSpace();
    setMaterials(0, 1, 1, 0, 1);
    setFilter(Group::ALL, Group::ALL, Group::UNSENSED);
}

void Border::collisionBegin(const Collision& collision) {
    auto* const bullet = dynamic_cast<Bullet*>(&collision.otherNode);
    if (!bullet) return;
    const Vec2 flight = physics::unit(collision.other.velocity());
    // Steps back half the bullet's width against its flight: a bullet 20 wide at x 100, flying
    // right, leaves its hole at x 90.
    const Vec2 toTail = physics::scaled(flight, -bullet->get_width() / 2);
    const core::Point place = toPoint(physics::sum(collision.other.position(), toTail));
    findParent<Level>()->findChild<ContainerForSpritesBg>()->addChild(make<Hole>(place));
    Sound::ricoshet(module());
}

}  // namespace game
