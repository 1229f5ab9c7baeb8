/*
 * Answers the start screen's questions from the profile and the config, one handler to a message.
 * A play message stores the mode, starts the timeline and covers the stage until this clip leaves.
 */
#include "shell/launcher_loader.h"

#include <span>

#include "platform/color.h"
#include "platform/display/shape.h"

namespace shell {
namespace {

// Wins of 2 and 1 give "2_1"; an empty list gives an empty text.
std::string joinNumbers(const auto& numbers) {
    std::string text;
    for (const auto number : numbers) {
        if (!text.empty()) text += '_';
        text += std::to_string(number);
    }
    return text;
}

}  // namespace

void LauncherLoader::add_to_stage() {
    load(timeline.config.LauncherBytes);
    listen(EVENT_LAUNCHER_PLAY, &LauncherLoader::onPlay);
    listen(EVENT_LAUNCHER_SEND_IMAGE, &LauncherLoader::onImage);
    listen(EVENT_LAUNCHER_SEND_SCORES, &LauncherLoader::onScores);
    listen(EVENT_LAUNCHER_SEND_GAME_NAME, &LauncherLoader::onGameName);
    listen(EVENT_LAUNCHER_SEND_LEVEL, &LauncherLoader::onLevel);
    listen(EVENT_LAUNCHER_SET_MUSIC, &LauncherLoader::onSetMusic);
    listen(EVENT_LAUNCHER_SEND_GET_MUSIC, &LauncherLoader::onGetMusic);
    listen(EVENT_LAUNCHER_SET_SOUND, &LauncherLoader::onSetSound);
    listen(EVENT_LAUNCHER_SEND_GET_SOUND, &LauncherLoader::onGetSound);
    listen(EVENT_LAUNCHER_HIDE_WATCH, &LauncherLoader::onHideWatch);
    // Loading starts while the player is still choosing, so that the advert may be there by its
    // own step.
    timeline.ads.init();
}

void LauncherLoader::onPlay(const std::string& mode) {
    // Stored before the timeline moves, because the game asks for it by message once it runs.
    timeline.profile.GAME_MODE = mode;
    timeline.play();
    coverStage();
}

/// The start screen drops its own cover as it asks for a match, and would flash back for the frame
/// that the timeline takes to move on. This one goes with it, in `removeLoader`.
void LauncherLoader::coverStage() {
    const auto [width, height] = host().size();
    const platform::Rect stage{0, 0, static_cast<double>(width), static_cast<double>(height)};
    host().addChild(std::make_shared<platform::Shape>(stage, platform::BACKGROUND_COLOR));
}

void LauncherLoader::onImage() {
    const platform::Bytes file = timeline.config.LauncherImage;
    // Read as signed, so a byte of 255 is sent as -1 and one of 127 as 127.
    const std::span signedBytes(reinterpret_cast<const signed char*>(file.data()), file.size());
    call(EVENT_LAUNCHER_IMAGE, joinNumbers(signedBytes));
}

void LauncherLoader::onScores() {
    call(EVENT_LAUNCHER_SCORES, joinNumbers(timeline.profile.PLAYER_SCORES));
}

void LauncherLoader::onLevel() {
    call(EVENT_LAUNCHER_LEVEL, std::to_string(timeline.profile.getPlayerLevel()));
}

}  // namespace shell
