#pragma once

#include <string_view>

#include "core/events/event.h"

namespace core {

/// Pointer or touch input, in design coordinates.
struct MouseEvent : Event {
    static constexpr int BUTTON_LEFT = 0;
    static constexpr int BUTTON_MIDDLE = 1;
    static constexpr int BUTTON_RIGHT = 2;

    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view MOUSE_DOWN = "mouse_down";
    static constexpr std::string_view MOUSE_UP = "mouse_up";
    static constexpr std::string_view MOUSE_OVER = "mouse_over";
    static constexpr std::string_view MOUSE_OUT = "mouse_out";
    static constexpr std::string_view MOUSE_WHELL = "mouse_whell";
    static constexpr std::string_view TOUCH_BEGIN = "touch_begin";
    static constexpr std::string_view TOUCH_END = "touch_end";
    static constexpr std::string_view TOUCH_MOVE = "touch_move";
    /// These two come as `EventData` with a double: the press point minus the pointer's position.
    static constexpr std::string_view SCROLLING_X = "scrolling_x";
    static constexpr std::string_view SCROLLING_Y = "scrolling_y";

    /// How far a press must move to become a drag, as a share of the design window.
    static constexpr double SCROLLING_DALTA = 0.025;

    MouseEvent(std::string_view type, double x, double y, int button = BUTTON_LEFT)
        : Event(type), x(x), y(y), button(button) {}

    double x;
    double y;  ///< for "mouse_whell", how far the wheel turned
    int button;

    // Touch events only.
    int touchPointID = 0;
    double sizeX = 0;
    double sizeY = 0;
    double pressure = 0;
};

}  // namespace core
