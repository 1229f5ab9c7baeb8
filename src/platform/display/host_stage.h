#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/stage_root.h"
#include "platform/input.h"

namespace platform {

/// A layer above the whole stage, outside its child list. While it has a child it takes all input:
/// its objects get the clicks, and the stage hears only the end of a press that began before.
class Overlay final : public StageRoot {
public:
    using StageRoot::StageRoot;

    bool isShown() const { return !children().empty(); }

    Signal<const KeyReport&> keyUp;
};

/// The top of the host's display list, shared by all modules, and the bus for their messages.
class HostStage final : public StageRoot {
public:
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view FULL_SCREEN = "fullScreen";
    static constexpr std::string_view UNLOAD = "unload";

    static constexpr double FRAME_RATE = 30;

    explicit HostStage(Runtime& runtime);

    Size size() const { return size_; }
    bool isFullScreen() const { return isFullScreen_; }
    /// The size of the stage while it is full screen.
    Size fullScreenSize() const { return size_; }
    Overlay& overlay() { return overlay_; }
    /// Where the pointer was last reported, in stage pixels.
    Vec2 pointer() const { return pointer_; }

    /// Listens for a named event, with or without its text.
    Subscription listen(std::string_view name, std::function<void(const std::string&)> listener);
    Subscription listen(std::string_view name, std::function<void()> listener);
    /// Delivers a named event at once, in the order of listening. May be re-entered.
    void dispatch(std::string_view name, const std::string& data = {});
    /// Sends `request` and returns the last `answer` heard while it was delivered, if any.
    std::optional<std::string> ask(std::string_view request, std::string_view answer);
    /// How many listen for named events and for input.
    std::size_t listenerCount() const;

    /// Every named event but the frame event, just before its delivery.
    Signal<std::string_view, const std::string&> dispatching;
    Signal<> pointerMove;
    Signal<> pointerDown;
    Signal<> pointerUp;
    Signal<double> wheel;
    Signal<const TouchReport&> touchBegin;
    Signal<const TouchReport&> touchMove;
    Signal<const TouchReport&> touchEnd;
    Signal<const KeyReport&> keyDown;
    Signal<const KeyReport&> keyUp;

private:
    friend class InputRouter;
    friend class Runtime;
    friend class TimelineClip;

    void runFrame();
    void setDisplay(Size size, bool isFullScreen);
    void logEvent(std::string_view name, const std::string& data) const;

    Size size_;
    bool isFullScreen_ = false;
    Vec2 pointer_;
    Overlay overlay_;
    std::map<std::string, Signal<const std::string&>, std::less<>> events_;
    Signal<> advanceTimelines_;
};

}  // namespace platform
