/*
 * Carries a key's two codes to the handlers, along with the names of the event types and some key
 * codes to compare with.
 */
#pragma once

#include <string_view>

#include "core/events/event.h"

namespace core {

/// A key pressed or released. It reaches the whole clip tree, children before parents.
struct KeyboardEvent : Event {
    static constexpr std::string_view KEY_DOWN = "key_down";
    static constexpr std::string_view KEY_UP = "key_up";

    static constexpr int KEY_CODE_LEFT = 37;
    static constexpr int KEY_CODE_UP = 38;
    static constexpr int KEY_CODE_RIGHT = 39;
    static constexpr int KEY_CODE_DOWN = 40;
    // The letters use the code of the capital, so 'A' is 65 and a lower-case 'a', 97, does not
    // match.
    static constexpr int KEY_CODE_A = 'A';
    static constexpr int KEY_CODE_D = 'D';
    static constexpr int KEY_CODE_W = 'W';
    static constexpr int KEY_CODE_S = 'S';
    static constexpr int KEY_CODE_ESC = 27;

    KeyboardEvent(std::string_view type, int keyCode, int charCode)
        : Event(type), keyCode(keyCode), charCode(charCode) {}

    int keyCode;
    int charCode;
};

}  // namespace core
