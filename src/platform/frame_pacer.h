#pragma once

#include "platform/display/host_stage.h"

namespace platform {

/// Keeps host frames at their nominal rate: a late frame does not delay those after it, and frames
/// that were missed altogether are not made up for. Times are in milliseconds.
class FramePacer {
public:
    static constexpr double INTERVAL = 1000 / HostStage::FRAME_RATE;

    double nextFrame() const { return nextFrame_; }

    /// Whether a frame is due; if so, it counts as run.
    bool takeFrame(double now) {
        if (now < nextFrame_) return false;
        nextFrame_ += INTERVAL;
        if (nextFrame_ <= now) nextFrame_ = now + INTERVAL;
        return true;
    }

private:
    double nextFrame_ = 0;
};

}  // namespace platform
