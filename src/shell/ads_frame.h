#pragma once

#include "shell/frame_clip.h"

namespace shell {

/// Holds the main timeline until the advert is closed, cannot come, or has had its time.
class AdsFrame final : public FrameClip {
public:
    explicit AdsFrame(ShellTimeline& main) : FrameClip(main, platform::StageShape::Wide) {}

private:
    static constexpr double SECONDS = 5;

    void add_to_stage() override;
    void remove_from_stage() override;
    void enter_frame();

    double time_ = SECONDS;
};

}  // namespace shell
