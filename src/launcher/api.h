#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/module.h"

namespace launcher {

/// The start screen's only contact with the host: messages on the stage. The host answers a
/// question while it is being asked; with no host, each has a default.
class Api {
public:
    static constexpr std::string_view PLAYER_VS_PLAYER = "PLAYER_VS_PLAYER";
    static constexpr std::string_view PLAYER_VS_AI = "PLAYER_VS_AI";

    static constexpr std::string_view EVENT_LAUNCHER_HIDE_WATCH = "LAUNCHER_HIDE_WATCH";
    static constexpr std::string_view EVENT_LAUNCHER_PLAY = "LAUNCHER_PLAY";
    static constexpr std::string_view EVENT_LAUNCHER_SEND_IMAGE = "LAUNCHER_SEND_IMAGE";
    static constexpr std::string_view EVENT_LAUNCHER_IMAGE = "LAUNCHER_IMAGE";
    static constexpr std::string_view EVENT_LAUNCHER_SEND_SCORES = "LAUNCHER_SEND_SCORES";
    static constexpr std::string_view EVENT_LAUNCHER_SCORES = "LAUNCHER_SCORES";
    static constexpr std::string_view EVENT_LAUNCHER_SEND_LEVEL = "LAUNCHER_SEND_LEVEL";
    static constexpr std::string_view EVENT_LAUNCHER_LEVEL = "LAUNCHER_LEVEL";
    static constexpr std::string_view EVENT_LAUNCHER_SEND_GAME_NAME = "LAUNCHER_SEND_GAME_NAME";
    static constexpr std::string_view EVENT_LAUNCHER_GAME_NAME = "LAUNCHER_GAME_NAME";
    static constexpr std::string_view EVENT_LAUNCHER_SEND_GET_MUSIC = "LAUNCHER_SEND_GET_MUSIC";
    static constexpr std::string_view EVENT_LAUNCHER_GET_MUSIC = "LAUNCHER_GET_MUSIC";
    static constexpr std::string_view EVENT_LAUNCHER_SET_MUSIC = "LAUNCHER_SET_MUSIC";
    static constexpr std::string_view EVENT_LAUNCHER_SEND_GET_SOUND = "LAUNCHER_SEND_GET_SOUND";
    static constexpr std::string_view EVENT_LAUNCHER_GET_SOUND = "LAUNCHER_GET_SOUND";
    static constexpr std::string_view EVENT_LAUNCHER_SET_SOUND = "LAUNCHER_SET_SOUND";

    explicit Api(core::Module& owner) : module_(owner) {}

    /// Makes the atlases, then tells the host that the wait is over.
    void init();
    void create_atlas();
    void call(std::string_view name, const std::string& data = {});

    /// The file of the host's title picture.
    std::optional<std::vector<std::uint8_t>> image();
    /// The win counts of player 1 and player 2.
    std::vector<std::string> getScores();
    std::string getLevel();
    std::string getGameName();
    bool getMusic();
    bool getSound();
    void setMusic(bool on);
    void setSound(bool on);

    /// Asks for a match. `power` is the computer's strength from 0 to 1, if it plays.
    void play(std::string_view mode, double power);

private:
    std::optional<std::string> ask(std::string_view request, std::string_view answer);

    core::Module& module_;
};

}  // namespace launcher
