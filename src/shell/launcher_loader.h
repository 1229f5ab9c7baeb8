/*
 * Declares the names and handlers by which the start screen and the shell talk. A SEND name is a
 * question and its twin without SEND the answer, while a SET name brings a new value and gets no
 * reply.
 */
#pragma once

#include "shell/module_frame.h"

namespace shell {

/// Runs the start screen, and answers its messages for as long as it shows.
class LauncherLoader final : public ModuleFrame {
public:
    // Carries the mode of the match, such as "PLAYER_VS_PLAYER", which is later handed to the game
    // as it stands.
    static constexpr std::string_view EVENT_LAUNCHER_PLAY = "LAUNCHER_PLAY";
    static constexpr std::string_view EVENT_LAUNCHER_HIDE_WATCH = "LAUNCHER_HIDE_WATCH";
    static constexpr std::string_view EVENT_LAUNCHER_SEND_IMAGE = "LAUNCHER_SEND_IMAGE";
    // The picture file as signed decimal bytes, joined by underscores.
    static constexpr std::string_view EVENT_LAUNCHER_IMAGE = "LAUNCHER_IMAGE";
    static constexpr std::string_view EVENT_LAUNCHER_SEND_SCORES = "LAUNCHER_SEND_SCORES";
    // Blue's wins, then red's: "1_0" after a single win for blue.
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

    explicit LauncherLoader(ShellTimeline& main)
        : ModuleFrame(main, platform::StageShape::Upright) {}

private:
    void add_to_stage() override;
    // The clip's listeners have ended by now, so whatever the module sends in reply to "unload" is
    // not answered.
    void remove_from_stage() override { removeLoader(); }

    void onPlay(const std::string& mode);
    void coverStage();
    void onImage();
    void onScores();
    void onGameName() { call(EVENT_LAUNCHER_GAME_NAME, Config::GAME_NAME); }
    void onLevel();
    void onGetMusic() { call(EVENT_LAUNCHER_GET_MUSIC, timeline.profile.getMusic()); }
    void onGetSound() { call(EVENT_LAUNCHER_GET_SOUND, timeline.profile.getSound()); }
    void onHideWatch() { timeline.watch.hide(); }
};

}  // namespace shell
