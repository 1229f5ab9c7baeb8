#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/display/container.h"

namespace platform {

/// A clip with frames that count from 1. On the host stage it plays one frame per host frame, in a
/// loop, until it is stopped. On a change of frame the old children leave, then the new ones
/// arrive, then the frame's script runs. Any of them may change the frame again.
class TimelineClip : public Container {
public:
    using ChildFactory = std::function<std::shared_ptr<DisplayObject>()>;

    explicit TimelineClip(int totalFrames = 1);

    /// Gives the frames `first` to `last` a child, made afresh whenever they are entered, and at
    /// once if the current frame is among them. Later placements lie above earlier ones.
    void place(int first, int last, ChildFactory make);
    void place(int frame, ChildFactory make) { place(frame, frame, std::move(make)); }
    /// Runs whenever the frame is entered. The clip enters frame 1 on its first arrival on a stage.
    void addFrameScript(int frame, std::function<void()> script);

    int currentFrame() const { return frame_; }
    int totalFrames() const { return totalFrames_; }
    bool isPlaying() const { return isPlaying_; }

    /// Moves on at the next host frame.
    void play() { isPlaying_ = true; }
    void stop() { isPlaying_ = false; }
    /// Takes effect during the call. A frame beyond either end counts as that end.
    void gotoAndStop(int frame);
    void nextFrame() { gotoAndStop(frame_ + 1); }

protected:
    void arrive() override;
    void depart() override;

private:
    struct Placement {
        int first;
        int last;
        ChildFactory make;
        std::shared_ptr<DisplayObject> child;

        bool spans(int frame) const { return first <= frame && frame <= last; }
    };

    void advance();
    void enter(int frame);
    void removeOldChildren();
    void addNewChildren();
    void runDueScript();

    int totalFrames_;
    int frame_ = 1;
    bool isPlaying_ = true;
    bool isScriptDue_ = true;
    std::vector<Placement> placements_;
    std::map<int, std::function<void()>> scripts_;
    Subscription hostFrames_;
};

}  // namespace platform
