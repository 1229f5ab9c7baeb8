#pragma once

#include <memory>

#include "shell/frame_clip.h"

namespace shell {

/// A bar that fills, frame by frame, as the app loads. When all is there, the launcher follows.
class PreloaderClip final : public FrameClip {
public:
    explicit PreloaderClip(ShellTimeline& main);

private:
    void add_to_stage() override;
    void load_progress();
    void draw();

    std::shared_ptr<platform::Container> fill_;
};

}  // namespace shell
