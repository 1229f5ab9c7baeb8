/*
 * Runs a clip's arrival and departure hooks and holds its subscriptions between the two.
 */
#include "shell/frame_clip.h"

namespace shell {

FrameClip::FrameClip(ShellTimeline& main, platform::StageShape shape, int totalFrames)
    : TimelineClip(totalFrames), timeline(main) {
    keep(addedToStage.connect([this, shape] {
        timeline.stop();
        timeline.runtime.setStageShape(shape);
        add_to_stage();
    }));
    keep(removedFromStage.connect([this] {
        // This also ends the two subscriptions made here, so a clip serves for one stay on the
        // stage.
        listeners_.clear();
        remove_from_stage();
    }));
}

void FrameClip::call(std::string_view message, const std::string& data) const {
    host().dispatch(message, data);
}

void FrameClip::keep(platform::Subscription listener) {
    listeners_.push_back(std::move(listener));
}

}  // namespace shell
