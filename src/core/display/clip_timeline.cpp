/*
 * Moves a clip through its frames and lets callers fill them. Every jump or step ends in
 * set_currentFrame, which clamps the number and applies the frame. Playing is a listener for
 * Event::ANIMATION that takes one step per event, and it needs both a root and a play state other
 * than STATE_STOP.
 */
#include <algorithm>

#include "core/display/clip.h"

namespace core {

std::string Clip::get_currentFrameLabel() const {
    return frames.empty() ? std::string() : frames[currentFrame]->name;
}

int Clip::set_currentFrame(int frame) {
    // With no frames the upper bound is 0 rather than -1, which keeps the clamp valid.
    frame = std::clamp(frame, 0, std::max(0, get_totalFrames() - 1));
    currentFrame = frame;
    if (!frames.empty() && frames[frame].get() != prev_frame) frames[frame]->apply(*this);
    return frame;
}

void Clip::nextFrame() {
    set_currentFrame(currentFrame + 1 < get_totalFrames() ? currentFrame + 1 : 0);
}

void Clip::prevFrame() {
    // Wraps backwards: of 10 frames, 0 leads to 9. With no frames this passes -1, which the clamp
    // turns into 0.
    set_currentFrame((currentFrame > 0 ? currentFrame : get_totalFrames()) - 1);
}

void Clip::gotoAndStop(int frame) {
    // Stopping comes first, so a play state set while the frame is applied holds.
    stop();
    set_currentFrame(frame);
}

void Clip::gotoAndPlay(int frame) {
    set_currentFrame(frame);
    play();
}

bool Clip::gotoToLabel(std::string_view label) {
    const int frame = getFrameIndex(label);
    if (frame >= 0) gotoAndStop(frame);
    return frame >= 0;
}

int Clip::getFrameIndex(std::string_view label) const {
    // The first frame wins when several share a label.
    const auto found = std::ranges::find(frames, label, &ClipFrame::name);
    return found == frames.end() ? -1 : static_cast<int>(found - frames.begin());
}

void Clip::setFrameLabel(int frame, std::string label) {
    if (frame < 0) return;
    // Labelling frame 9 of a 3-frame clip extends it to 10 frames.
    create_frames(frame);
    frames[frame]->name = std::move(label);
}

void Clip::setFrameCallback(int frame, std::function<void()> callback) {
    if (frame < 0) return;
    create_frames(frame);
    frames[frame]->callback = std::move(callback);
}

void Clip::setFramesCallback(const std::vector<int>& indexes,
                             const std::function<void()>& callback) {
    for (const int frame : indexes) setFrameCallback(frame, callback);
}

void Clip::create_frames(int lastFrame) {
    while (get_totalFrames() <= lastFrame) frames.push_back(std::make_unique<ClipFrame>());
}

void Clip::addInFrames(int first, int last, const std::shared_ptr<FrameItemClip>& item) {
    create_frames(last);
    // The frames share one item. A negative `first` makes at() throw.
    for (int frame = first; frame <= last; ++frame) frames.at(frame)->addItem(item);
}

void Clip::setPlayState(PlayState state) {
    if (play_state == state) return;
    play_state = state;
    // Without a root the state is just stored; onAttached starts the listening later.
    if (root) listenToAnimation(state != STATE_STOP);
}

void Clip::listenToAnimation(bool listen) {
    // Made anew for each call, so removal relies on handlers comparing equal by object and method.
    const Handler step(this, &Clip::event_play);
    if (listen) {
        addEventListener(Event::ANIMATION, step);
    } else {
        removeEventListener(Event::ANIMATION, step);
    }
}

void Clip::event_play() {
    if (play_state == STATE_STOP || !root) {
        listenToAnimation(false);
    } else if (play_state == STATE_PLAY) {
        nextFrame();
    } else {
        prevFrame();
    }
}

}  // namespace core
