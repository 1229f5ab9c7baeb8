/*
 * Steps a clip through its frames. Host frames reach `advance`, and both it and `gotoAndStop` go
 * through `enter`, which stores the frame, swaps the children and runs the script. The first
 * script waits for `arrive`.
 */
#include "platform/display/timeline_clip.h"

#include <algorithm>

#include "platform/display/host_stage.h"

namespace platform {

TimelineClip::TimelineClip(int totalFrames) : totalFrames_(std::max(totalFrames, 1)) {}

void TimelineClip::place(int first, int last, ChildFactory make) {
    placements_.push_back({first, last, std::move(make), nullptr});
    addNewChildren();
}

void TimelineClip::addFrameScript(int frame, std::function<void()> script) {
    scripts_[frame] = std::move(script);
}

void TimelineClip::gotoAndStop(int frame) {
    stop();
    enter(std::clamp(frame, 1, totalFrames_));
}

void TimelineClip::arrive() {
    // Without a host stage the clip gets no host frames, but its children still arrive and a due
    // script still runs.
    if (HostStage* host = stage()) {
        hostFrames_ = host->advanceTimelines_.connect([this] { advance(); });
    }
    Container::arrive();
    runDueScript();
}

void TimelineClip::depart() {
    hostFrames_.reset();
    Container::depart();
}

void TimelineClip::advance() {
    // With 3 frames, frame 3 leads to 3 % 3 + 1 = 1. A clip of one frame gets 1 again, which
    // `enter` ignores, so its script does not repeat.
    if (isPlaying_) enter(frame_ % totalFrames_ + 1);
}

// Each step reads `frame_` anew, so a change of frame from inside one leaves the rest nothing to
// do.
void TimelineClip::enter(int frame) {
    if (frame == frame_) return;
    frame_ = frame;
    isScriptDue_ = true;
    removeOldChildren();
    addNewChildren();
    runDueScript();
}

void TimelineClip::removeOldChildren() {
    for (Placement& placement : placements_) {
        if (placement.spans(frame_)) continue;
        // The slot is emptied before the removal, so a change of frame caused by it cannot remove
        // the child twice.
        if (const auto child = std::exchange(placement.child, nullptr)) removeChild(*child);
    }
}

void TimelineClip::addNewChildren() {
    // Counts the placements on this frame, to give the index for a new child. If the first and
    // third are already shown and the second begins now, it goes in at 1 and pushes the third to
    // 2.
    int depth = 0;
    for (Placement& placement : placements_) {
        if (!placement.spans(frame_)) continue;
        if (!placement.child) {
            placement.child = placement.make();
            addChildAt(placement.child, depth);
        }
        ++depth;
    }
}

void TimelineClip::runDueScript() {
    // Clearing the flag first keeps a script from running twice for one entry, also when the clip
    // leaves the stage and returns.
    if (!std::exchange(isScriptDue_, false)) return;
    if (const auto script = scripts_.find(frame_); script != scripts_.end()) script->second();
}

}  // namespace platform
