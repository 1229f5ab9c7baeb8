/*
 * Delivers named events and keeps the stage's size and screen mode. Each name has its own signal.
 * `dispatch` logs an event and announces it on `dispatching` before that signal is emitted, and
 * the frame event skips both of those steps. `ask` and `setDisplay` go through `dispatch`, so
 * their events are delivered in the same way.
 */
#include "platform/display/host_stage.h"

#include <algorithm>

#include "platform/runtime.h"

namespace platform {
namespace {

constexpr std::size_t LOGGED_DATA_BYTES = 80;

/// Data may be binary, and must not break the log's one line per message.
std::string printable(std::string text) {
    // A byte above 127 is negative where `char` is signed and beyond '~' where it is not, so
    // either way it becomes a dot. A two-byte UTF-8 letter gives two dots.
    std::ranges::replace_if(
        text, [](char byte) { return byte < ' ' || byte > '~'; }, '.');
    return text;
}

}  // namespace

HostStage::HostStage(Runtime& runtime) : StageRoot(runtime), overlay_(runtime) {
    adopt(overlay_);
}

Subscription HostStage::listen(std::string_view name,
                               std::function<void(const std::string&)> listener) {
    // The signal is made at the first listening. A map never moves its elements, so adding a name
    // leaves the other signals in place, even while one is being emitted.
    return events_[std::string(name)].connect(std::move(listener));
}

Subscription HostStage::listen(std::string_view name, std::function<void()> listener) {
    return listen(name, [listener = std::move(listener)](const std::string&) { listener(); });
}

void HostStage::dispatch(std::string_view name, const std::string& data) {
    if (name != ENTER_FRAME) {
        logEvent(name, data);
        dispatching.emit(name, data);
    }
    // `find` adds no entry for a name that nobody has listened for.
    if (const auto event = events_.find(name); event != events_.end()) event->second.emit(data);
}

std::optional<std::string> HostStage::ask(std::string_view request, std::string_view answer) {
    std::optional<std::string> heard;
    // Each answer overwrites the one before. The subscription is declared after `heard`, which its
    // listener writes to, and so is destroyed first.
    const auto listening = listen(answer, [&](const std::string& data) { heard = data; });
    dispatch(request);
    return heard;
}

std::size_t HostStage::listenerCount() const {
    const auto countOf = [](const auto&... signals) { return (signals.listenerCount() + ...); };
    std::size_t count = countOf(pointerMove, pointerDown, pointerUp, wheel, touchBegin, touchMove,
                                touchEnd, keyDown, keyUp);
    for (const auto& [name, event] : events_) count += event.listenerCount();
    return count;
}

void HostStage::runFrame() {
    // Timelines move first, so listeners of the frame event find the clips on their new frame.
    advanceTimelines_.emit();
    dispatch(ENTER_FRAME);
}

void HostStage::setDisplay(Size size, bool isFullScreen) {
    // Both values are stored before either event goes out, so a listener for the resize already
    // reads the new screen mode.
    const bool resized = std::exchange(size_, size) != size;
    const bool switched = std::exchange(isFullScreen_, isFullScreen) != isFullScreen;
    if (resized) dispatch(RESIZE);
    if (switched) dispatch(FULL_SCREEN);
}

void HostStage::logEvent(std::string_view name, const std::string& data) const {
    if (name == RESIZE || name == FULL_SCREEN) return;
    if (name == UNLOAD || name == ACTIVATE || name == DEACTIVATE) {
        runtime().log("event " + std::string(name));
    } else {
        // The cut comes first, so 200 bytes of data leave 80 characters in the log.
        const std::string start = printable(data.substr(0, LOGGED_DATA_BYTES));
        runtime().log("message " + std::string(name) + " " + start);
    }
}

}  // namespace platform
