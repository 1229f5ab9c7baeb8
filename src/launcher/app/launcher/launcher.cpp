/*
 * Keeps the start screen and its bottom strip in line with the visible window, once on joining the
 * root and again on each resize.
 */
#include "launcher/app/launcher/launcher.h"

#include "launcher/app/utils/visible_window.h"

namespace launcher {

void Launcher::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    addEvent(*this, core::Event::RESIZE);
    resize(event);
}

void Launcher::resize(core::Event& /*event*/) {
    const core::Point corner = module().stage.window_top_left;
    if (isUpright(module())) {
        set_y(corner.y);
    } else {
        // In a turned window the screen's length runs along the stage's x axis, so the shift goes
        // there.
        set_x(corner.x);
    }
}

void LauncherBg::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    top_item = getChildAt(1);
    addEvent(*this, core::Event::RESIZE);
    resize(event);
}

void LauncherBg::resize(core::Event& /*event*/) {
    // With a visible length of 900 and a strip 80 high, the strip starts at 820.
    top_item->set_y(visibleLength(module()) - top_item->get_height());
}

}  // namespace launcher
