/*
 * Translates between the stage and the start screen, whose length follows the window's longer
 * side.
 */
#include "launcher/app/utils/visible_window.h"

#include "launcher/config/tables.h"

namespace launcher {

bool isUpright(const core::Module& module) {
    // A square window counts as turned.
    return module.options.WINDOW_WIDTH < module.options.WINDOW_HEIGHT;
}

double visibleLength(const core::Module& module) {
    const core::Point size =
        module.stage.window_bottom_right.subtract(module.stage.window_top_left);
    // A turned window that shows 900 by 500 of the stage gives 900.
    return isUpright(module) ? size.y : size.x;
}

void coverVisibleWindow(core::Clip& clip) {
    // The width stays at the design width; just the length follows the window.
    clip.set_width(DESIGN_WIDTH);
    clip.set_height(visibleLength(clip.module()));
}

void takePointerEvents(core::Node& listener, core::Clip& target) {
    using core::MouseEvent;
    for (const auto type : {MouseEvent::CLICK, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_OUT,
                            MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_UP}) {
        listener.addEvent(target, type);
    }
}

}  // namespace launcher
