#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "core/events/event_dispatcher.h"
#include "core/events/mouse_event.h"
#include "platform/input.h"
#include "platform/signal.h"

namespace core {

class Module;

/// Turns the host's pointer and touch reports into `MouseEvent`s on the clips under them.
class MouseInput {
public:
    using Chain = std::vector<std::shared_ptr<Clip>>;

    explicit MouseInput(Module& owner) : module_(owner) {}

    void init();
    void unload();
    /// Sends the hover notices. Runs after the ticks of each host frame.
    void update();
    /// Makes the press under way a drag from here, which ends without a click.
    void resetClick();

    /// The topmost visible clip at the point that listens for one of the types; none while paused.
    Clip* get_target(double x, double y, std::initializer_list<std::string_view> types) const;
    /// The clip and its ancestors, nearest first.
    static Chain get_targets(Clip* clip);

    /// The last position of the pointer or of a finger, in design coordinates.
    double global_x = 0;
    double global_y = 0;
    bool is_down = false;
    /// Holds every listener of "scrolling_x" and "scrolling_y".
    EventDispatcher event_dispatcher;

private:
    void pointerMove();
    void pointerDown();
    void pointerUp();
    void wheel(double delta);
    void touch(std::string_view type, const platform::TouchReport& report);

    void update_coord();
    void update_coord_touch(platform::Vec2 hostPosition);
    void drag();
    void setPressPoint(bool scrolling);
    MouseEvent eventHere(std::string_view type) const { return {type, global_x, global_y}; }
    bool sendToTarget(MouseEvent event) const;
    void sendToOthers(const Chain& clips, const Chain& except, std::string_view type) const;

    Module& module_;
    double prev_global_x = 0;
    double prev_global_y = 0;
    bool is_scrolling_x = false;
    bool is_scrolling_y = false;
    bool update_start = false;  ///< a pointer has been seen, so there is something to hover
    Chain prev_targets;
    std::vector<platform::Subscription> hostListeners_;
};

}  // namespace core
