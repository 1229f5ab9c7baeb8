#include "game/game_module.h"

#include <utility>

#include "core/root.h"
#include "game/config/asset_files.h"
#include "game/config/options.h"
#include "game/config/structure.h"

namespace game {
namespace {

/// Starts the bridge after the scene is built and before it is attached, so that the host's
/// settings hold when the music starts.
class BaseRoot : public core::Node {
protected:
    void construct() override {
        Node::construct();
        GameModule::of(*this).api.init(Api::PLAYER_VS_AI, /*aiPower=*/1, /*sound=*/true,
                                       /*music=*/true);
    }
};

}  // namespace

GameModule::GameModule(platform::Runtime& runtime, core::ImageFiles images)
    : Module(runtime,
             {.WINDOW_WIDTH = game::Options::WINDOW_WIDTH,
              .WINDOW_HEIGHT = game::Options::WINDOW_HEIGHT,
              .FRAME_RADE = game::Options::FRAME_RADE,
              .DIR_SHARED = "quiet_harbor"},
             std::move(images), soundFiles()) {}

void GameModule::createRoot() {
    core::make<core::Root<BaseRoot>>(*this, Structure::S_Model);
}

}  // namespace game
