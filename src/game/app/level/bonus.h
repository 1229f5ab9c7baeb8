/*
 * Defines what a bullet can pick up. Bonus handles the body, the one-time trigger and the removal,
 * while BonusKind supplies the difference between kinds: the structure, the tier and the Bullet
 * method to run. When a bullet crosses, collisionBegin() calls collisionBullet(), which BonusKind
 * forwards to that method.
 */
#pragma once

#include "game/app/described.h"
#include "game/app/importance.h"
#include "game/app/level/bullet.h"

namespace game {

/// A pick-up, hidden until its container places it. The first bullet to cross it gets its effect;
/// then it shrinks away.
class Bonus : public Physics {
public:
    // Ignores other nodes, and later bullets too once `action` is set, so an effect is applied
    // once.
    void collisionBegin(const Collision& collision) override;

    // BonusKind overwrites this default with its own tier.
    Importance importance = Importance::EASY;
    /// A bullet has taken it.
    bool action = false;

protected:
    void construct() override;
    virtual void collisionBullet(Bullet& /*bullet*/) {}

private:
    void addToRoot(core::Event& event) override;
    void updateAfter(core::Event& event) override;
};

// The effect is a template argument, so a new kind needs only an alias that names a Bullet method
// without parameters that returns void.
template <Structure::Builder& builder, Importance tier, void (Bullet::*effect)()>
class BonusKind final : public Described<Bonus, builder> {
public:
    // `this->` is needed because the base class depends on a template parameter.
    BonusKind() { this->importance = tier; }

private:
    void collisionBullet(Bullet& bullet) override { (bullet.*effect)(); }
};

// clang-format off
using BonusReflectionDown       = BonusKind<Structure::S_BonusReflectionDown,       Importance::EASY, &Bullet::reflectionDown>;
using BonusReflectionUp         = BonusKind<Structure::S_BonusReflectionUp,         Importance::EASY, &Bullet::reflectionUp>;
using BonusBack                 = BonusKind<Structure::S_BonusBack,                 Importance::EASY, &Bullet::back>;
using BonusDamage2x             = BonusKind<Structure::S_BonusDamage2x,             Importance::HARD, &Bullet::damage2x>;
using BonusDamage05x            = BonusKind<Structure::S_BonusDamage05x,            Importance::EASY, &Bullet::damage05x>;
using BonusDivision2x           = BonusKind<Structure::S_BonusDivision2x,           Importance::HARD, &Bullet::division2x>;
using BonusDivision3x           = BonusKind<Structure::S_BonusDivision3x,           Importance::HARD, &Bullet::division3x>;
using BonusExplosion            = BonusKind<Structure::S_BonusExplosion,            Importance::HARD, &Bullet::explosion>;
using BonusHorizontallyDivision = BonusKind<Structure::S_BonusHorizontallyDivision, Importance::EASY, &Bullet::horizontallyDivision>;
using BonusVerticalDivision     = BonusKind<Structure::S_BonusVerticalDivision,     Importance::EASY, &Bullet::verticalDivision>;
using BonusHealth               = BonusKind<Structure::S_BonusHealth,               Importance::HARD, &Bullet::addHealth>;
// clang-format on

}  // namespace game
