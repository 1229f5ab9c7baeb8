#pragma once

#include "core/display/clip.h"
#include "core/module.h"
#include "game/api.h"

namespace game {

/// One load of the game, which is one match.
class GameModule final : public core::Module {
public:
    GameModule(platform::Runtime& runtime, core::ImageFiles images);

    /// The module of one of the game's clips.
    static GameModule& of(const core::Clip& clip) {
        return dynamic_cast<GameModule&>(clip.module());
    }

    void createRoot() override;

    Api api{*this};
    /// The bullets on the scene.
    int count_bullet = 0;
    /// The index of the computer's fighter, or -1 while it has none.
    int ai_index = -1;
};

}  // namespace game
