/*
 * Names the messages of a match: a SEND name asks, and its GET name carries the answer.
 */
#pragma once

#include <string_view>

namespace shell {

/// The messages that pass between the host, the game and the pause menu during a match.
struct GameMessages {
    static constexpr std::string_view EVENT_GAME_EXIT = "GAME_EXIT";
    // The game sends this once it listens, and a pause that it missed is then sent again.
    static constexpr std::string_view EVENT_GAME_HIDE_WATCH = "GAME_HIDE_WATCH";
    static constexpr std::string_view EVENT_GAME_SEND_MODE = "GAME_SEND_MODE";
    static constexpr std::string_view EVENT_GAME_GET_MODE = "GAME_GET_MODE";
    static constexpr std::string_view EVENT_GAME_SEND_GET_MUSIC = "GAME_SEND_GET_MUSIC";
    static constexpr std::string_view EVENT_GAME_GET_MUSIC = "GAME_GET_MUSIC";
    static constexpr std::string_view EVENT_GAME_SET_MUSIC = "GAME_SET_MUSIC";
    static constexpr std::string_view EVENT_GAME_SEND_GET_SOUND = "GAME_SEND_GET_SOUND";
    static constexpr std::string_view EVENT_GAME_GET_SOUND = "GAME_GET_SOUND";
    static constexpr std::string_view EVENT_GAME_SET_SOUND = "GAME_SET_SOUND";
    // Handled as a switch of the menu, so it would also show a hidden one.
    static constexpr std::string_view EVENT_MENU_HIDE = "MENU_HIDE";

    // What "GAME_EXIT" carries.
    static constexpr const char* NO_WINNER = "-1";
    static constexpr const char* BLUE_WON = "0";
    static constexpr const char* RED_WON = "1";
    // Raises the stored level by one, while COMPUTER_WON lowers it by LEVELS_LOSS.
    static constexpr const char* COMPUTER_LOST = "2";
    static constexpr const char* COMPUTER_WON = "3";
};

}  // namespace shell
