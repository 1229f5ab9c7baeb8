#pragma once

#include <string>

namespace platform {
class Runtime;
}

namespace core::TimeUtils {

/// Milliseconds since the runtime started.
double getTime(const platform::Runtime& runtime);

/// "01:15" for 75.
std::string getTextTimeMinSec(int seconds);

/// Whole hours since 1 January 1970, 00:00 UTC.
int getGlobalHours();

}  // namespace core::TimeUtils
