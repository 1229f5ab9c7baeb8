#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "core/display/common/node.h"
#include "game/app/described.h"
#include "game/app/physics/collision_manager.h"
#include "platform/display/container.h"
#include "platform/physics/joint.h"
#include "platform/physics/world.h"

namespace game {

class Health;

/// The top of the match's scene. It owns the physics world and steps it once per tick, and leads
/// from round to round up to the result.
class Game final : public Described<core::Node, Structure::S_Game> {
public:
    static constexpr std::string_view EVENT_UPDATE_BEFORE = "UPDATE_BEFORE";
    static constexpr std::string_view EVENT_UPDATE_AFTER = "UPDATE_AFTER";

    /// Fades the scene in, from under the cover that `animHide` left.
    void animShow(std::function<void()> fun = {});
    void animHide(std::function<void()> fun = {});
    /// Starts the next round or, once a fighter is beaten, shows the result.
    void restartLevel();
    /// Plays the music, over and over.
    void music();

    /// Clears the debug layer, on which nothing is ever drawn.
    void update_debug();

    /// Pulls bodies about with the pointer, once `create_dragging` has run. Nothing in a match
    /// starts it.
    void create_dragging();
    void mouse_down_dragging();
    void update_dragging();
    void mouse_up_dragging();

    std::unique_ptr<physics::World> space;
    std::unique_ptr<CollisionManager> collision_manager;
    std::shared_ptr<platform::Container> debug;
    std::unique_ptr<physics::DragJoint> handJoint;
    Health* health_1 = nullptr;
    Health* health_2 = nullptr;

private:
    void construct() override;
    void addToRoot(core::Event& event) override;
    void enterFrame(core::Event& event) override;

    void create_world(int gx, int gy);
    void create_collision_manager(physics::World& world);
    void create_debug();
    void update_world();
    void replaceLevel();
    void showResult();
    Vec2 pointerInWorld() const;

    std::optional<int> index_music;
};

}  // namespace game
