/*
 * Settles the window's orientation and starts the host interface before the children are built,
 * then picks the frame for that orientation.
 */
#include "launcher/config/base_root.h"

#include <utility>

#include "launcher/app/utils/visible_window.h"
#include "launcher/launcher_module.h"
#include "platform/display/host_stage.h"

namespace launcher {

void BaseRoot::construct() {
    core::Options& options = module().options;
    const platform::Size stage = module().stage.stage.size();
    // The swap must come before Node::construct(), because isUpright() reads these options. A
    // square stage keeps them as they are.
    if (stage.width > stage.height) std::swap(options.WINDOW_WIDTH, options.WINDOW_HEIGHT);
    launcherOf(module()).api.init();
    Node::construct();
}

void BaseRoot::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    gotoAndStop(isUpright(module()) ? FRAME_UPRIGHT : FRAME_TURNED);
}

}  // namespace launcher
