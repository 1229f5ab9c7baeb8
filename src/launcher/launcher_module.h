#pragma once

#include <memory>
#include <string>

#include "core/module.h"
#include "launcher/api.h"
#include "launcher/settings.h"

namespace launcher {

class Shading;
class Shadow;

/// All that the start screen remembers. The host loads it afresh after every match.
class LauncherModule final : public core::Module {
public:
    static constexpr int NOT_DRAWN = -1;

    LauncherModule(platform::Runtime& runtime, Settings settings);

    void createRoot() override;

    const Settings settings;
    Api api{*this};

    /// This game as the catalogue knows it. Empty until the catalogue has answered.
    std::string current_game_name;
    std::string current_game_link;

    /// The dialog layer and the cover above it.
    std::weak_ptr<Shading> shading;
    std::weak_ptr<Shadow> shadow;

    /// The stars that the player has given, or 0.
    int rating = 0;

    // The online opponent, and when each half of him was drawn.
    struct {
        int opponent_level = NOT_DRAWN;
        double prev_time = 0;
    } opponent;
    struct {
        int index = NOT_DRAWN;
        double prev_time = 0;
    } avatar;
};

/// Every clip of the start screen belongs to a `LauncherModule`.
inline LauncherModule& launcherOf(core::Module& module) {
    return static_cast<LauncherModule&>(module);
}

}  // namespace launcher
