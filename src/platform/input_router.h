#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/input.h"
#include "platform/signal.h"

namespace platform {

class DisplayObject;
class HostStage;
class Runtime;

/// Turns a back end's raw input, in screen pixels, into the stage's notices and clicks. Each call
/// is one host event. The first finger down also works the pointer; on a device the mouse is a
/// finger.
class InputRouter {
public:
    /// The touch point that the mouse is on a device.
    static constexpr int MOUSE_FINGER = 0;

    explicit InputRouter(Runtime& runtime) : runtime_(runtime) {}

    void mouseMove(Vec2 position);
    void mouseDown(Vec2 position);
    void mouseUp(Vec2 position);
    void wheel(double delta);
    void touchBegin(TouchReport touch);
    void touchMove(TouchReport touch);
    void touchEnd(TouchReport touch);
    void keyDown(KeyReport key);
    void keyUp(KeyReport key);

private:
    HostStage& stage() const;
    Vec2 toStage(Vec2 onScreen) const;
    bool reachesStage(Vec2 press) const;
    std::vector<std::shared_ptr<DisplayObject>> objectsUnderPointer() const;

    void movePointer(Vec2 position);
    void pressPointer(Vec2 position);
    void releasePointer(Vec2 position);

    Runtime& runtime_;
    /// For each finger that is down, whether the stage heard it begin.
    std::map<int, bool> fingers_;
    std::optional<int> primaryFinger_;
    /// While the pointer is down, whether the stage heard the press.
    std::optional<bool> pressReachedStage_;
    std::vector<std::weak_ptr<DisplayObject>> pressed_;
};

}  // namespace platform
