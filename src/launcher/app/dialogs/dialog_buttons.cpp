/*
 * Carries out the clicks. Some buttons open or close a dialog through Shading; the others hand
 * Shadow an action that asks the host for a match.
 */
#include "launcher/app/dialogs/dialog_buttons.h"

#include <string_view>

#include "launcher/app/dialogs/dialogs.h"
#include "launcher/app/dialogs/online/online_opponent.h"
#include "launcher/app/dialogs/shadow.h"
#include "launcher/app/dialogs/stars/dialog_stars.h"
#include "launcher/launcher_module.h"

namespace launcher {
namespace {

using core::MouseEvent;

void requestMatch(core::Module& owner, std::string_view mode, double power) {
    // The action runs after the click, so `mode` must view text that lives on, as the Api
    // constants do, and the module must still exist.
    Shadow::show(owner, [&owner, mode, power] { launcherOf(owner).api.play(mode, power); });
}

}  // namespace

// clang-format off
void ButtonPlay::onClick(MouseEvent&)       { DialogOpponents::show(module()); }
void ButtonStars::onClick(MouseEvent&)      { DialogStars::show(module()); }
void ButtonPlayerVsAi::onClick(MouseEvent&) { DialogOnline::show(module()); }
void ButtonClose::onClick(MouseEvent&)      { Shading::hideLastDialog(module()); }

void ButtonAiEasy::onClick(MouseEvent&)     { requestMatch(module(), Api::PLAYER_VS_AI, 0); }
void ButtonAiNormal::onClick(MouseEvent&)   { requestMatch(module(), Api::PLAYER_VS_AI, 0.5); }
void ButtonAiHard::onClick(MouseEvent&)     { requestMatch(module(), Api::PLAYER_VS_AI, 1); }
// clang-format on

void ButtonPlayerVsPlayer::onClick(MouseEvent& /*event*/) {
    // The 0 is a filler: `play` sends no power in this mode.
    requestMatch(module(), Api::PLAYER_VS_PLAYER, 0);
}

void ButtonOnlinePlay::onClick(MouseEvent& /*event*/) {
    Shadow::show(module(), [&state = launcherOf(module())] {
        // Read when the action runs. As a double it keeps the fraction when divided, and the
        // highest level gives power 1.
        const double level = state.opponent.opponent_level;
        state.api.play(Api::PLAYER_VS_AI, level / OpponentLevel::HIGHEST);
    });
}

}  // namespace launcher
