/*
 * Gives the host a function that makes a new GameBoot on each call; the boot then builds the
 * GameModule from the runtime and the game's image files.
 */
#include "game/game_boot.h"

#include "core/boot.h"
#include "game/config/asset_files.h"
#include "game/game_module.h"

namespace game {
namespace {

class GameBoot final : public core::Boot {
public:
    using Boot::Boot;

private:
    std::unique_ptr<core::Module> createModule(platform::Runtime& runtime) override {
        return std::make_unique<GameModule>(runtime, imageFiles());
    }
};

}  // namespace

platform::ModuleBytes moduleBytes() {
    return [](platform::Runtime& runtime) { return std::make_shared<GameBoot>(runtime); };
}

}  // namespace game
