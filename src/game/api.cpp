/*
 * Exchanges settings and results with the host through named events on the host stage. `init`
 * stores the defaults, applies sound and music, subscribes to later changes, and loads the assets
 * before it sends its closing event. The getters then ask the host, and the mode is the one answer
 * that is cached.
 */
#include "game/api.h"

#include <cmath>

#include "core/module.h"
#include "core/utils/math_utils.h"
#include "platform/display/host_stage.h"

namespace game {

void Api::init(std::string_view mode, double aiPower, bool sound, bool music) {
    DEFAULT_MODE = mode;
    if (mode == PLAYER_VS_AI) DEFAULT_MODE += ':' + core::numberToText(aiPower);
    DEFAULT_SOUND = sound;
    DEFAULT_MUSIC = music;
    // The defaults must be stored by now, since both updates fall back to them when the host gives
    // no answer.
    update_sound();
    update_music();

    platform::HostStage& stage = module_.runtime.stage();
    listeners_.push_back(stage.listen(platform::HostStage::UNLOAD, [this] { unload(); }));
    listeners_.push_back(stage.listen(EVENT_GAME_SET_MUSIC, [this] { update_music(); }));
    listeners_.push_back(stage.listen(EVENT_GAME_SET_SOUND, [this] { update_sound(); }));

    module_.imageData.loadAllTextures();
    module_.soundData.preloadSounds();
    call(EVENT_GAME_HIDE_WATCH, "");
}

const std::string& Api::getMode() {
    // Empty means not asked yet. Once a mode is kept, a different answer from the host no longer
    // has any effect.
    if (current_game_mode.empty()) {
        current_game_mode = module_.runtime.stage()
                                .ask(EVENT_GAME_SEND_MODE, EVENT_GAME_GET_MODE)
                                .value_or(DEFAULT_MODE);
    }
    return current_game_mode;
}

double Api::getAiPower() {
    const std::string_view mode = getMode();
    if (mode == PLAYER_VS_PLAYER) return -1;
    // "PLAYER_VS_AI:0.5" gives 0.5.
    const std::size_t colon = mode.find(':');
    return colon == std::string_view::npos ? std::nan("")
                                           : core::parseFloat(mode.substr(colon + 1));
}

bool Api::getMusic() {
    return askSwitch(EVENT_GAME_SEND_GET_MUSIC, EVENT_GAME_GET_MUSIC, DEFAULT_MUSIC);
}

bool Api::getSound() {
    return askSwitch(EVENT_GAME_SEND_GET_SOUND, EVENT_GAME_GET_SOUND, DEFAULT_SOUND);
}

bool Api::askSwitch(std::string_view request, std::string_view answer, bool fallback) {
    using core::MathUtils::BoolToStr, core::MathUtils::StrToBool;
    // The fallback becomes text so that it goes through the same parsing as a real answer.
    return StrToBool(module_.runtime.stage().ask(request, answer).value_or(BoolToStr(fallback)));
}

void Api::update_music() {
    module_.soundData.set_enabledBackground(getMusic());
}

void Api::update_sound() {
    module_.soundData.set_enabledSound(getSound());
}

void Api::call(std::string_view name, const std::string& data) {
    module_.runtime.stage().dispatch(name, data);
}

void Api::exit(int winner, int aiIndex) {
    // Without a computer the winner's index already is the exit code, 0 for blue and 1 for red.
    // With `aiIndex` 1, winner 1 gives 3 and winner 0 gives 2.
    const int againstComputer = winner == aiIndex ? EXIT_PLAYER_LOSE : EXIT_PLAYER_WIN;
    call(EVENT_GAME_EXIT, std::to_string(aiIndex < 0 ? winner : againstComputer));
}

}  // namespace game
