#pragma once

#include <string>
#include <string_view>

#include "platform/display/timeline_clip.h"
#include "shell/game_messages.h"

namespace shell::dialog_menu {

/// The pause menu, a module of its own that knows the host only by its messages. Every showing
/// makes the buttons afresh, so that they show the settings of the moment.
class Root final : public platform::TimelineClip, public GameMessages {
public:
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 640;

    Root();

    /// Does nothing while the menu is off the stage.
    void call(std::string_view message, const std::string& data) const;
    void hideMenu() const { call(EVENT_MENU_HIDE, ""); }
    void exit() const { call(EVENT_GAME_EXIT, NO_WINNER); }

    /// On when the host does not answer.
    bool getMusic() const { return isOn(EVENT_GAME_SEND_GET_MUSIC, EVENT_GAME_GET_MUSIC); }
    bool getSound() const { return isOn(EVENT_GAME_SEND_GET_SOUND, EVENT_GAME_GET_SOUND); }
    void setMusic(bool on) const { call(EVENT_GAME_SET_MUSIC, on ? ON : OFF); }
    void setSound(bool on) const { call(EVENT_GAME_SET_SOUND, on ? ON : OFF); }

private:
    static constexpr const char* ON = "true";
    static constexpr const char* OFF = "false";

    template <class Button>
    void placeButton(platform::Vec2 centre);
    bool isOn(std::string_view request, std::string_view answer) const;
    void addedToStage();
    void resize();
    void unload();

    bool is_events_ = false;
    platform::Subscription arrivals_;
    platform::Subscription resizes_;
    platform::Subscription unloading_;
};

}  // namespace shell::dialog_menu
