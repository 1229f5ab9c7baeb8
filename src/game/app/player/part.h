#pragma once

#include "game/app/described.h"
#include "game/app/importance.h"
#include "game/app/physics/physics.h"

namespace game {

class Player;

/// One of a fighter's thirteen body parts. Its markers give its body's shape.
class Part : public Physics {
public:
    /// Builds the body, locked in place. The fighter must have its final place and scale.
    void initPhysic();
    void bulletCollision(core::Point point, Vec2 direction, double factor);

    /// Null once the part has been taken off its fighter.
    Player* fighter() const;
    /// Where the `Dot` of this name lies in the world.
    core::Point pointAt(std::string_view dot);

    int getDamage() const { return damage; }
    void setDamage(int value) { damage = value; }

    Importance importance = Importance::EASY;

protected:
    /// Despite the names, `initAfter` runs before the body is built and `initBefore` after.
    virtual void initAfter() {}
    virtual void initBefore();

private:
    void addMarkerShapes();

    int damage = 0;
};

template <Structure::Builder& builder, int hitDamage, Importance tier>
class PartKind : public Described<Part, builder> {
public:
    PartKind() {
        this->setDamage(hitDamage);
        this->importance = tier;
    }
};

// clang-format off
using Head         = PartKind<Structure::S_Head,         50, Importance::HARD>;
using Thorax       = PartKind<Structure::S_Thorax,       30, Importance::HARD>;
using Pelvis       = PartKind<Structure::S_Pelvis,       30, Importance::HARD>;
using Shoulder     = PartKind<Structure::S_Shoulder,     20, Importance::NORMALLY>;
using ShoulderLeft = PartKind<Structure::S_ShoulderLeft, 20, Importance::NORMALLY>;
using Forearm      = PartKind<Structure::S_Forearm,      15, Importance::NORMALLY>;
using ForearmLeft  = PartKind<Structure::S_ForearmLeft,  15, Importance::NORMALLY>;
using Leg          = PartKind<Structure::S_Leg,          15, Importance::NORMALLY>;
using LegLeft      = PartKind<Structure::S_LegLeft,      15, Importance::NORMALLY>;
using Foot         = PartKind<Structure::S_Foot,         10, Importance::EASY>;
using FootLeft     = PartKind<Structure::S_FootLeft,     10, Importance::EASY>;
using BrushLeft    = PartKind<Structure::S_BrushLeft,    10, Importance::EASY>;
// clang-format on

/// The gun hand. Its two sights give a bullet its start and its direction.
class Brush final : public PartKind<Structure::S_Brush, 10, Importance::EASY> {
public:
    core::Point dot_sight_0() { return pointAt("dot_sight_0"); }
    core::Point dot_sight_1() { return pointAt("dot_sight_1"); }
};

/// The costumes: frame 0 is player 1's and frame 1 player 2's.
using AnimHead = Described<core::Node, Structure::S_AnimHead>;
using AnimThorax = Described<core::Node, Structure::S_AnimThorax>;

/// The unseen box at the shoulder that turns the gun arm.
class BoxRotation final : public Physics {
public:
    static constexpr int w = 100;
    static constexpr int h = 100;

    void initPhysic();
};

}  // namespace game
