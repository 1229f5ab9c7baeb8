/*
 * Turns a press on the bar into a rating. While the press lasts, each frame update lights the
 * stars up to the pointer, and the release hands the latest choice to the dialog. Once the module
 * holds a rating, the bar no longer follows the pointer.
 */
#include "launcher/app/dialogs/stars/stars_bar.h"

#include <cmath>

#include "core/utils/math_utils.h"
#include "launcher/app/dialogs/stars/dialog_stars.h"
#include "launcher/launcher_module.h"

namespace launcher {

void StarsBar::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    dialog = findParent<DialogStars>();
    addEvent(*this, core::MouseEvent::MOUSE_DOWN);
    addEvent(*root, core::MouseEvent::MOUSE_UP);
    addEvent(*this, core::Event::UPDATE);
    addEvent(*this, core::Event::DEACTIVATE);
}

void StarsBar::enterFrame(core::Event& /*event*/) {
    if (!isChoosing()) return;
    const core::MouseInput& mouse = module().mouse;
    const double pointerX = globalToLocal({mouse.global_x, mouse.global_y}).x;
    // On a bar 200 wide a zone is 40, so x = 90 gives ceil(2.25) = 3 stars. Past the right end the
    // choice stays at 5, and far to the left it stops at -1.
    const double zone = get_width() / STARS;
    choose(core::MathUtils::clampInt(std::ceil(pointerX / zone), NO_CHOICE, STARS));
}

void StarsBar::mouseUp(core::MouseEvent& /*event*/) {
    if (!isChoosing()) return;
    dialog->setReting(curre_stars);
    mouse_state = false;
}

/// A paused module hears no release. Left standing, the press would make a rating of the next tap.
void StarsBar::deactivate(core::Event& /*event*/) {
    if (!isChoosing()) return;
    mouse_state = false;
    choose(NO_CHOICE);
}

bool StarsBar::isChoosing() const {
    return mouse_state && launcherOf(module()).rating == 0;
}

void StarsBar::choose(int stars) {
    curre_stars = stars;
    gotoAndStop(stars);
}

}  // namespace launcher
