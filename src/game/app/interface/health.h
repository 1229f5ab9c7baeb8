#pragma once

#include "core/display/common/node.h"
#include "game/app/described.h"

namespace game {

/// A fighter's damage over the whole match. The bar's frame is the damage shown, and moves towards
/// the real one by a frame per tick.
class Health final : public Described<core::Node, Structure::S_Health> {
public:
    /// A fighter with this much damage is beaten.
    static constexpr int MAX_DAMAGE = 100;

    void damage(int amount);
    void addHealth(int amount);
    void stop() override;

    int current_damage() const { return current_damage_; }
    /// The bar is at rest.
    bool anim_completed() const { return anim_completed_; }

private:
    void addToRoot(core::Event& event) override;
    void enterFrame(core::Event& event) override;

    void mirror(const core::Clip& other);
    void moveTo(int damage);
    int targetFrame() const;

    int current_damage_ = 0;
    bool anim_completed_ = true;
};

/// A bar's fill. It slides to the left, out of a window that stays where the fill began.
class HealthAnim final : public Described<core::Node, Structure::S_HealthAnim> {
    void addToRoot(core::Event& event) override;
    void enterFrame(core::Event& event) override;

    double start_x = 0;
};

}  // namespace game
