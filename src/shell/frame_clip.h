#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/host_stage.h"
#include "platform/display/timeline_clip.h"
#include "platform/runtime.h"
#include "shell/shell_timeline.h"

namespace shell {

/// The one clip of a frame of the main timeline. Its arrival stops the timeline and gives the stage
/// its shape; all that it listens for ends as it leaves.
class FrameClip : public platform::TimelineClip {
protected:
    FrameClip(ShellTimeline& main, platform::StageShape shape, int totalFrames = 1);

    virtual void add_to_stage() = 0;
    /// Runs while the clip is still on the stage.
    virtual void remove_from_stage() {}

    platform::HostStage& host() const { return timeline.runtime.stage(); }
    void call(std::string_view message, const std::string& data) const;
    void keep(platform::Subscription listener);

    /// Has a member function, with or without a text parameter, handle a stage event.
    template <class Clip, class... Text>
    void listen(std::string_view event, void (Clip::*handler)(Text...)) {
        keep(host().listen(event, std::function<void(Text...)>(
                                      std::bind_front(handler, static_cast<Clip*>(this)))));
    }

    ShellTimeline& timeline;

private:
    std::vector<platform::Subscription> listeners_;
};

}  // namespace shell
