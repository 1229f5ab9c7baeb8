/*
 * Plays on to the last frame once a rating is taken, and starts there when the module already
 * holds one.
 */
#include "launcher/app/dialogs/stars/dialog_stars.h"

#include "core/utils/link_utils.h"
#include "launcher/app/dialogs/stars/stars_bar.h"
#include "launcher/launcher_module.h"

namespace launcher {

void DialogStars::construct() {
    Dialog::construct();
    const int lastFrame = get_totalFrames() - 1;
    setFrameCallback(lastFrame, [this] { stop(); });
    if (launcherOf(module()).rating != 0) gotoAndStop(lastFrame);
}

void DialogStars::setReting(int stars) {
    LauncherModule& state = launcherOf(module());
    // A stored 0 means no rating yet. A release left of the stars passes 0 or -1, which leaves the
    // dialog waiting.
    if (state.rating != 0 || stars <= 0) return;
    state.rating = stars;
    play();
    if (stars == StarsBar::STARS && !state.current_game_link.empty()) {
        core::LinkUtils::open(state.runtime, state.current_game_link);
    }
}

}  // namespace launcher
