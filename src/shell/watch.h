#pragma once

#include <memory>

#include "platform/display/display_object.h"

namespace shell {

class ShellTimeline;

/// The waiting indicator, a turning revolver cylinder. There is at most one.
class Watch {
public:
    explicit Watch(const ShellTimeline& timeline) : timeline_(timeline) {}

    /// Puts a new indicator on top, in the middle of the stage as it is now.
    void show(platform::HostStage& stage);
    void hide();
    /// Puts a shown indicator back on top of all that has come since.
    void keepOnTop();

private:
    const ShellTimeline& timeline_;
    std::shared_ptr<platform::DisplayObject> watch_;
};

}  // namespace shell
