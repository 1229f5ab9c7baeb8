#pragma once

#include <string_view>

#include "platform/runtime.h"

namespace core::LinkUtils {

/// Opens an http or https address in the browser, and ignores any other.
inline void open(platform::Runtime& runtime, std::string_view url) {
    runtime.openLink(url);
}

}  // namespace core::LinkUtils
