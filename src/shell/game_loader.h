#pragma once

#include <deque>
#include <memory>

#include "shell/game_messages.h"
#include "shell/module_frame.h"

namespace shell {

/// Runs a match with the pause menu ready beside it, answers both, and counts the result. While the
/// menu shows, it lies above the game and the game is paused.
class GameLoader final : public ModuleFrame, public GameMessages {
public:
    explicit GameLoader(ShellTimeline& main) : ModuleFrame(main, platform::StageShape::Wide) {}

private:
    void add_to_stage() override;
    void remove_from_stage() override;

    void onExit(const std::string& result);
    void onGetMusic() { call(EVENT_GAME_GET_MUSIC, timeline.profile.getMusic()); }
    void onGetSound() { call(EVENT_GAME_GET_SOUND, timeline.profile.getSound()); }
    void onGetMode() { call(EVENT_GAME_GET_MODE, timeline.profile.GAME_MODE); }
    void onMenuHide() { switchMenu(); }
    void onHideWatch();
    void key_board_up(const platform::KeyReport& key);
    void activate();

    void createMenu();
    bool isMenuShown() const { return loader_menu_->parent() != nullptr; }
    void keepMenuOnTop();
    void placeMenu();
    void switchMenu();
    void gamePause(bool value);

    std::shared_ptr<platform::Loader> loader_menu_;
    std::deque<platform::Subscription> pauseTimers_;
};

}  // namespace shell
