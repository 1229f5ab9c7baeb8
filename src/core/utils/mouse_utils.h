/*
 * Hands a cursor's name to the runtime, and holds the names for the default and pointer cursors.
 */
#pragma once

#include <string_view>

#include "platform/runtime.h"

namespace core::MouseUtils {

inline constexpr std::string_view CURSOR_DEFAULT = "auto";
inline constexpr std::string_view CURSOR_POINTER = "button";

inline void setCursor(platform::Runtime& runtime, std::string_view name) {
    runtime.setCursor(name);
}

}  // namespace core::MouseUtils
