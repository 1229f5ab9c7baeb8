#include "shell/launcher_loader.h"

#include <span>

namespace shell {
namespace {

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
    timeline.ads.init();
}

void LauncherLoader::onPlay(const std::string& mode) {
    timeline.profile.GAME_MODE = mode;
    timeline.play();
}

void LauncherLoader::onImage() {
    const platform::Bytes file = timeline.config.LauncherImage;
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
