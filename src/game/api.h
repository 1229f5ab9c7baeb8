#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/signal.h"

namespace core {
class Module;
}

namespace game {

/// The game's bridge to the host. A question that nobody answers falls back to the defaults given
/// to `init`, so the game also runs on its own.
class Api {
public:
    static constexpr std::string_view EVENT_GAME_SEND_MODE = "GAME_SEND_MODE";
    static constexpr std::string_view EVENT_GAME_GET_MODE = "GAME_GET_MODE";
    static constexpr std::string_view EVENT_GAME_SEND_GET_MUSIC = "GAME_SEND_GET_MUSIC";
    static constexpr std::string_view EVENT_GAME_GET_MUSIC = "GAME_GET_MUSIC";
    static constexpr std::string_view EVENT_GAME_SEND_GET_SOUND = "GAME_SEND_GET_SOUND";
    static constexpr std::string_view EVENT_GAME_GET_SOUND = "GAME_GET_SOUND";
    static constexpr std::string_view EVENT_GAME_SET_MUSIC = "GAME_SET_MUSIC";
    static constexpr std::string_view EVENT_GAME_SET_SOUND = "GAME_SET_SOUND";
    static constexpr std::string_view EVENT_GAME_HIDE_WATCH = "GAME_HIDE_WATCH";
    static constexpr std::string_view EVENT_GAME_EXIT = "GAME_EXIT";

    static constexpr std::string_view PLAYER_VS_PLAYER = "PLAYER_VS_PLAYER";
    /// Travels with a colon and the computer's strength after it.
    static constexpr std::string_view PLAYER_VS_AI = "PLAYER_VS_AI";

    static constexpr int EXIT_TIE = -1;
    static constexpr int EXIT_BlUE_WIN = 0;
    static constexpr int EXIT_RED_WIN = 1;
    static constexpr int EXIT_PLAYER_WIN = 2;
    static constexpr int EXIT_PLAYER_LOSE = 3;

    explicit Api(core::Module& module) : module_(module) {}

    /// Applies the host's settings, loads pictures and sounds, and tells the host that all is
    /// ready.
    void init(std::string_view mode, double aiPower, bool sound, bool music);

    /// Asked once, and kept.
    const std::string& getMode();
    /// Any other mode is a match against the computer.
    bool isTwoPlayer() { return getMode() == PLAYER_VS_PLAYER; }
    /// -1 for two people, and NaN for a mode without a strength.
    double getAiPower();
    bool getMusic();
    bool getSound();

    void call(std::string_view name, const std::string& data);
    /// Reports the result. Both are fighter indexes: -1 for a draw, and for no computer.
    void exit(int winner, int aiIndex);

private:
    void update_music();
    void update_sound();
    void unload() { listeners_.clear(); }
    bool askSwitch(std::string_view request, std::string_view answer, bool fallback);

    core::Module& module_;
    std::string DEFAULT_MODE{PLAYER_VS_PLAYER};
    bool DEFAULT_SOUND = true;
    bool DEFAULT_MUSIC = true;
    std::string current_game_mode;
    std::vector<platform::Subscription> listeners_;
};

}  // namespace game
