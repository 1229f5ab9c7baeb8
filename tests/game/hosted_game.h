#pragma once

#include <memory>
#include <string>

#include "core/boot.h"
#include "game/api.h"
#include "game/app/game.h"
#include "game/app/level/level.h"
#include "game/app/player/player.h"
#include "game/game_boot.h"
#include "platform/headless/headless_device.h"
#include "platform/random.h"

namespace game {

/// Loads the game module, and runs the device until the match is on the stage.
inline Game& startGame(platform::HeadlessDevice& device) {
    const auto boot = std::dynamic_pointer_cast<core::Boot>(moduleBytes()(device.runtime()));
    device.stage().addChild(boot);
    while (!boot->booted()->stage.root) device.frames();
    return *boot->booted()->stage.root->findChild<Game>();
}

/// The game module, running on a headless device under a host that names the mode and no more.
class HostedGame {
public:
    HostedGame(std::uint64_t seed, const std::string& mode) : device({.seed = seed}), taps_(~seed) {
        host_ = device.stage().listen(Api::EVENT_GAME_SEND_MODE, [this, mode] {
            device.stage().dispatch(Api::EVENT_GAME_GET_MODE, mode);
        });
        game_ = &startGame(device);
    }

    Game& game() const { return *game_; }
    Level& level() const { return *game_->findChild<Level>(); }

    /// Called before every tick, it taps each half about once a second.
    void tapAtRandom() {
        for (const double x : {240, 720}) {
            if (taps_.next() < 1.0 / 30) device.tap({x, 320});
        }
    }

    platform::HeadlessDevice device;

private:
    platform::Random taps_;
    platform::Subscription host_;
    Game* game_ = nullptr;
};

}  // namespace game
