#pragma once

#include <string_view>

#include "platform/runtime.h"

namespace core {

namespace ErrorUtils {

/// Errors go to the debug log; the player never sees one.
inline void add(platform::Runtime& runtime, std::string_view message) {
    runtime.log(message);
}

}  // namespace ErrorUtils

struct Debugger {};

}  // namespace core
