/*
 * Builds the turning indicator and puts it in the middle of the stage. Frame scripts turn an inner
 * container, while the outer clip carries the place and the tilt.
 */
#include "shell/watch.h"

#include "assets/embedded.h"
#include "platform/display/host_stage.h"
#include "shell/pictures.h"
#include "shell/shell_timeline.h"

namespace shell {
namespace {

constexpr int FRAMES_PER_TURN = 45;
constexpr double DEGREES_PER_FRAME = 360.0 / FRAMES_PER_TURN;
/// The launcher lies on its side on a wide stage, and the indicator with it.
constexpr double SIDEWAYS = -90;

std::shared_ptr<platform::TimelineClip> makeIndicator() {
    const auto cylinder = std::make_shared<platform::Container>();
    cylinder->addChild(centredPicture(assets::shell::watch()));
    auto indicator = std::make_shared<platform::TimelineClip>(FRAMES_PER_TURN);
    indicator->name = "watch";
    indicator->addChild(cylinder);
    for (int frame = 1; frame <= FRAMES_PER_TURN; ++frame) {
        // Frame 1 stands at 0 degrees and frame 45 at 352, so the step back to frame 1 is another
        // 8 degrees.
        indicator->addFrameScript(frame,
                                  [=] { cylinder->set_rotation((frame - 1) * DEGREES_PER_FRAME); });
    }
    return indicator;
}

}  // namespace

void Watch::show(platform::HostStage& stage) {
    hide();
    const auto [width, height] = stage.size();
    // Past the launcher's frame the indicator stays upright, however wide the stage is.
    const bool isSideways =
        width > height && timeline_.currentFrame() <= ShellTimeline::LAUNCHER_FRAME;
    watch_ = makeIndicator();
    watch_->set_x(width / 2.0);
    watch_->set_y(height / 2.0);
    watch_->set_rotation(isSideways ? SIDEWAYS : 0);
    stage.addChild(watch_);
}

void Watch::hide() {
    // The member is emptied first, so a second call finds nothing to remove.
    if (const auto watch = std::move(watch_)) watch->removeFromParent();
}

void Watch::keepOnTop() {
    // An indicator that was swept off the stage with a module has no parent, and is not brought
    // back.
    if (watch_ && watch_->parent()) watch_->parent()->addChild(watch_);
}

}  // namespace shell
