#include "shell/game_loader.h"

#include "shell/_dialog_menu/root.h"

namespace shell {
namespace {

using platform::HostStage;

/// Long enough for the game to have had its own say on the event being handled.
constexpr double PAUSE_DELAY_MS = 1;

std::shared_ptr<platform::DisplayObject> GameMenuBytes(platform::Runtime& /*runtime*/) {
    return std::make_shared<dialog_menu::Root>();
}

}  // namespace

void GameLoader::add_to_stage() {
    keep(host().keyUp.connect(std::bind_front(&GameLoader::key_board_up, this)));
    listen(HostStage::ACTIVATE, &GameLoader::activate);
    listen(HostStage::ENTER_FRAME, &GameLoader::keepMenuOnTop);
    listen(EVENT_GAME_EXIT, &GameLoader::onExit);
    listen(EVENT_GAME_SEND_GET_MUSIC, &GameLoader::onGetMusic);
    listen(EVENT_GAME_SEND_GET_SOUND, &GameLoader::onGetSound);
    listen(EVENT_GAME_SEND_MODE, &GameLoader::onGetMode);
    listen(EVENT_GAME_SET_MUSIC, &GameLoader::onSetMusic);
    listen(EVENT_GAME_SET_SOUND, &GameLoader::onSetSound);
    listen(EVENT_MENU_HIDE, &GameLoader::onMenuHide);
    listen(EVENT_GAME_HIDE_WATCH, &GameLoader::onHideWatch);
    load(timeline.config.GameBytes);
    createMenu();
}

void GameLoader::remove_from_stage() {
    pauseTimers_.clear();
    removeLoader();
    timeline.runtime.park(std::move(loader_menu_));
}

void GameLoader::onExit(const std::string& result) {
    Profile& profile = timeline.profile;
    if (result == BLUE_WON) ++profile.PLAYER_SCORES[0];
    if (result == RED_WON) ++profile.PLAYER_SCORES[1];
    if (result == COMPUTER_LOST) profile.changePlayerLevel(1);
    if (result == COMPUTER_WON) profile.changePlayerLevel(-Config::LEVELS_LOSS);
    timeline.gotoAndStop(ShellTimeline::LAUNCHER_FRAME);
}

/// The game has only now started to listen, so it has missed the pause of a menu shown earlier.
void GameLoader::onHideWatch() {
    timeline.watch.hide();
    if (isMenuShown()) gamePause(true);
}

void GameLoader::key_board_up(const platform::KeyReport& key) {
    if (key.keyCode == platform::KEY_MENU || key.keyCode == platform::KEY_ESCAPE) switchMenu();
}

void GameLoader::activate() {
    if (isMenuShown()) gamePause(true);
}

void GameLoader::createMenu() {
    loader_menu_ = std::make_shared<platform::Loader>(timeline.runtime);
    loader_menu_->loadBytes(GameMenuBytes);
}

/// Without a GPU the game lies on the stage, above the main timeline, and it may get there at any
/// time. So the menu lies on the stage too, and keeps its place on top.
void GameLoader::keepMenuOnTop() {
    if (isMenuShown()) placeMenu();
}

/// Beneath the waiting indicator, which goes only when the game has started.
void GameLoader::placeMenu() {
    host().addChild(loader_menu_);
    timeline.watch.keepOnTop();
}

void GameLoader::switchMenu() {
    if (isMenuShown()) {
        loader_menu_->removeFromParent();
    } else {
        placeMenu();
    }
    gamePause(isMenuShown());
}

void GameLoader::gamePause(bool value) {
    pauseTimers_.push_back(timeline.runtime.after(PAUSE_DELAY_MS, [this, value] {
        pauseTimers_.pop_front();
        host().dispatch(value ? HostStage::DEACTIVATE : HostStage::ACTIVATE);
    }));
}

}  // namespace shell
