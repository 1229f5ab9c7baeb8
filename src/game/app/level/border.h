#pragma once

#include "game/app/described.h"
#include "game/app/physics/physics.h"

namespace game {

/// An unseen, immovable wall. Every bullet that strikes it leaves a hole and a ricochet.
class Border final : public Described<Physics, Structure::S_Border> {
public:
    void collisionBegin(const Collision& collision) override;

private:
    void addToRoot(core::Event& event) override;
};

}  // namespace game
