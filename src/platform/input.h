#pragma once

#include "platform/geometry.h"

namespace platform {

/// One finger, in stage pixels.
struct TouchReport {
    Vec2 position;
    int id = 0;
    Vec2 contactSize;
    double pressure = 1;
};

/// One key. Letters and digits have the code of their capital ASCII character.
struct KeyReport {
    int keyCode = 0;
    int charCode = 0;
};

inline constexpr int KEY_ESCAPE = 27;
/// The Menu key of a keyboard and the Back key of a phone.
inline constexpr int KEY_MENU = 0x01000012;

}  // namespace platform
