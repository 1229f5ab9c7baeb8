#pragma once

#include <initializer_list>
#include <memory>
#include <optional>

#include "game/app/described.h"
#include "game/app/physics/physics.h"

namespace game {

class Part;
class Player;

/// Flies at a constant speed until its third wall or the first body part it may hit. The round ends
/// with the last one. Its maker sets its place, `player`, and either both sights or
/// `impulse_start`, then adds it to the `Level`.
class Bullet final : public Described<Physics, Structure::S_Bullet> {
public:
    static constexpr double MUZZLE_SPEED = 500;
    static constexpr int max_touch = 3;
    static constexpr int bonus_health = 30;

    void collisionBegin(const Collision& collision) override;

    // What the bonuses do.
    void reflectionUp();
    void reflectionDown();
    void back();
    void damage2x();
    void damage05x();
    void horizontallyDivision();
    void verticalDivision();
    void division2x();
    void division3x();
    void explosion();
    void addHealth();

    /// In pixels per second.
    double speed = MUZZLE_SPEED;
    /// Wall touches left. A bullet without any is spent, and leaves before the next step.
    int cur_touch = max_touch;
    bool hit = false;
    double coof_damage = 1;
    /// The owner, in the same level, which is safe from the bullet until that has lost a touch.
    Player* player = nullptr;
    /// The bullet sets off in the direction from the first to the second.
    std::optional<core::Point> dot_sight_0;
    std::optional<core::Point> dot_sight_1;
    /// The start velocity of a bullet without sights.
    std::optional<Vec2> impulse_start;

private:
    void addToRoot(core::Event& event) override;
    void removeFromRoot(core::Event& event) override;
    void updateBefore(core::Event& event) override;
    void updateAfter(core::Event& event) override;

    void setOff();
    void touchWall();
    void touchPart(Part& part);

    void reflect(double radiansWhenFlyingRight);
    void change(double damageFactor, double speedFactor);
    void splitAlong(core::Point axis);
    void splitByAngles(std::initializer_list<double> angles);
    std::shared_ptr<Bullet> makeFragment();
    void release(const std::shared_ptr<Bullet>& fragment);
};

}  // namespace game
