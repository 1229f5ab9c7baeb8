#pragma once

#include "core/display/common/node.h"
#include "game/app/described.h"

namespace game {

/// A bullet hole, at a point of its parent's space.
class Hole final : public Described<core::Node, Structure::S_Hole> {
public:
    explicit Hole(core::Point pos) : pos(pos) {}

private:
    void addToRoot(core::Event& event) override {
        Node::addToRoot(event);
        set_x(pos.x);
        set_y(pos.y);
    }

    core::Point pos;
};

/// A level's layer for the holes in its walls, beneath the fighters.
class ContainerForSpritesBg final : public core::Node {};

}  // namespace game
