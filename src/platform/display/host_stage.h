#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/display/container.h"
#include "platform/input.h"

namespace platform {

/// The top of the host's display list, shared by all modules, and the bus for their messages.
class HostStage : public Container {
public:
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view FULL_SCREEN = "fullScreen";
    static constexpr std::string_view UNLOAD = "unload";

    static constexpr double FRAME_RATE = 30;

    Size size() const;
    bool isFullScreen() const;
    Size fullScreenSize() const;
    /// Where the pointer was last reported, in stage pixels.
    Vec2 pointer() const;

    /// Listens for a named event, with or without its text.
    Subscription listen(std::string_view name, std::function<void(const std::string&)> listener);
    Subscription listen(std::string_view name, std::function<void()> listener);
    /// Delivers a named event at once, in the order of listening. May be re-entered.
    void dispatch(std::string_view name, const std::string& data = {});
    /// Sends `request` and returns the last `answer` heard while it was delivered, or `fallback`.
    std::string ask(std::string_view request, std::string_view answer, std::string fallback);

    Signal<> pointerMove;
    Signal<> pointerDown;
    Signal<> pointerUp;
    Signal<double> wheel;
    Signal<const TouchReport&> touchBegin;
    Signal<const TouchReport&> touchMove;
    Signal<const TouchReport&> touchEnd;
    Signal<const KeyReport&> keyDown;
    Signal<const KeyReport&> keyUp;
};

}  // namespace platform
