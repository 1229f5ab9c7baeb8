/*
 * Gives a fighter's parts and his shoulder box their physics bodies, and passes bullet hits on to
 * the fighter. A part's body is shaped by its markers, turned, put into the space and then
 * filtered by side.
 */
#include "game/app/player/part.h"

#include "game/app/markers.h"
#include "game/app/player/fighters.h"

namespace game {

void Part::initPhysic() {
    initAfter();
    createBody(STATIC);
    addMarkerShapes();
    // A part without markers gets a single polygon of its own size.
    if (body->shapes().empty()) addPolygon(get_width(), get_height(), rotation);
    setRotation(rotation);
    addToSpace();
    initBefore();
}

void Part::addMarkerShapes() {
    const auto addShapeOf = [this](core::Clip& marker) {
        addPolygon(marker.get_width(), marker.get_height(), marker.rotation, marker.x, marker.y);
    };
    for (Box* marker : findChildren<Box>()) addShapeOf(*marker);
    for (Circle* marker : findChildren<Circle>()) addShapeOf(*marker);
}

void Part::initBefore() {
    // A parent of any type but Player_1 counts as the right side.
    const bool isLeft = dynamic_cast<const Player_1*>(parent) != nullptr;
    const std::int32_t group = isLeft ? Group::LEFT_FIGHTER : Group::RIGHT_FIGHTER;
    setFilter(group, Group::ITEM, group);
}

void Part::bulletCollision(core::Point point, Vec2 direction, double factor) {
    fighter()->hit(*this, point, direction, factor);
}

Player* Part::fighter() const {
    return dynamic_cast<Player*>(parent);
}

core::Point Part::pointAt(std::string_view dot) {
    // The marker must exist. Its offset takes the fighter's scale, sign included: x 10 under a
    // scaleX of -0.36 becomes -3.6, which keeps the mirrored fighter's joints on his parts.
    const core::Clip& marker = *getChildByName(dot);
    // From the body, since during a contact the node is still a step behind. Joints made there
    // would fight those of an earlier hit.
    return toPoint(body->toWorld({marker.x * parent->scaleX, marker.y * parent->scaleY}));
}

void BoxRotation::initPhysic() {
    createBody(KINEMATIC);
    addPolygon(w, h, rotation);
    addToSpace();
}

}  // namespace game
